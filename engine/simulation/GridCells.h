#pragma once
// The cells of a simulated grid as a spin reads them, written once as each cell is drawn: its
// symbol and the line sets it runs for. The scatter counts are read off the window's symbols
// once a spin rather than stored per cell: a draw's stores are what its loop waits on. The
// limits' room is kept apart (LimitRoom).
// One cell more, blank (no set), stands past the end of a short line, so that every line is
// read to the same length.
#include <cstdint>
#include <vector>

#include "engine/simulation/SimulationTables.h"

namespace slots {

class GridCells {
 public:
  using Face = SimulationTables::Face;

  // The cells by plain pointers, for a loop that draws many cells; taken as a local value, its
  // fields live in registers.
  struct Access {
    std::uint16_t* symbol;
    std::uint64_t* lines;
    const Face* faces;  // per symbol

    void show(int cell, int c) {
      symbol[cell] = static_cast<std::uint16_t>(c);
      lines[cell] = faces[c].lines;
    }
  };

  explicit GridCells(const SimulationTables& t)
      : t_(t),
        symbol_(static_cast<std::size_t>(t.reels) * t.height + 1, static_cast<std::uint16_t>(t.symbols)),
        lines_(symbol_.size() + 3, 0) {}  // a reel's last rows read four words at a time (LineGroups)

  Access access() { return {symbol_.data(), lines_.data(), t_.faces.data()}; }

  const std::uint16_t* symbols() const { return symbol_.data(); }
  const std::uint64_t* lines() const { return lines_.data(); }
  // The window's packed scatter counts (the first word of them).
  std::uint64_t windowScatter() const {
    std::uint64_t sum = 0;
    const Face* faces = t_.faces.data();
    for (int r = 0; r < t_.reels; ++r) {
      const std::uint16_t* reel = symbol_.data() + r * t_.height;
      for (int row = t_.visibleBegin; row < t_.visibleEnd; ++row) sum += faces[reel[row]].scatter;
    }
    return sum;
  }

 private:
  const SimulationTables& t_;
  std::vector<std::uint16_t> symbol_;
  std::vector<std::uint64_t> lines_;
};

}  // namespace slots
