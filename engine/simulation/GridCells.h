#pragma once
// The cells of a simulated grid as a spin reads them, written once as each cell is drawn: its
// symbol, the line sets it runs for and its scatter lanes (the first word of them), and how many
// of each symbol the reels and the grid hold, for the limits. One cell more, blank (no set, no
// scatter), stands past the end of a short line, so that every line is read to the same length.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/simulation/SimulationTables.h"

namespace slots {

class GridCells {
 public:
  explicit GridCells(const SimulationTables& t)
      : t_(t),
        symbol_(static_cast<std::size_t>(t.reels) * t.height + 1, t.symbols),
        match_(symbol_.size(), 0),
        scatter_(symbol_.size(), 0),
        onReel_(static_cast<std::size_t>(t.reels) * (t.symbols + 1), 0),
        onGrid_(t.symbols + 1, 0) {}

  // Whether reel r may take symbol c now: never for a symbol not drawn at random, else within
  // its per-reel and total limits. No branch: most draws pass, and the test is cheaper than a
  // guess that fails.
  bool accepts(int r, int c) const {
    return (onReel_[r * (t_.symbols + 1) + c] < t_.acceptPerReel[c]) & (onGrid_[c] < t_.totalLimit[c]);
  }

  void place(int r, int cell, int c) {
    placeOnReel(r, cell, c);
    ++onGrid_[c];
  }
  // As place, but the grid's counts take the cell only when addReelToGrid says so (a machine
  // counts a reel towards the total limit once it is built).
  void placeOnReel(int r, int cell, int c) {
    symbol_[cell] = c;
    match_[cell] = t_.lineMatch[c];
    scatter_[cell] = t_.scatterLanes[c];
    ++onReel_[r * (t_.symbols + 1) + c];
  }
  void addReelToGrid(int r) {
    for (int row = 0; row < t_.height; ++row) ++onGrid_[symbol_[r * t_.height + row]];
  }
  // The cell's symbol leaves the counts (the cell itself is written again at once).
  void leave(int r, int cell) {
    --onReel_[r * (t_.symbols + 1) + symbol_[cell]];
    --onGrid_[symbol_[cell]];
  }
  void clearCounts() {
    std::fill(onReel_.begin(), onReel_.end(), 0);
    std::fill(onGrid_.begin(), onGrid_.end(), 0);
  }

  int symbol(int cell) const { return symbol_[cell]; }
  const int* symbols() const { return symbol_.data(); }
  const std::uint64_t* match() const { return match_.data(); }
  const std::uint64_t* scatter() const { return scatter_.data(); }

 private:
  const SimulationTables& t_;
  std::vector<int> symbol_;
  std::vector<std::uint64_t> match_;
  std::vector<std::uint64_t> scatter_;
  std::vector<int> onReel_;  // reel * (symbols + 1) + symbol
  std::vector<int> onGrid_;
};

}  // namespace slots
