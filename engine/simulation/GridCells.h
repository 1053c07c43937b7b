#pragma once
// The cells of a simulated grid as a spin reads them, written once as each cell is drawn: its
// symbol and the line sets it runs for; the window's scatter counts, kept up to date as cells
// come and go; and for every symbol the room the limits leave it, on the grid and on each reel.
// One cell more, blank (no set), stands past the end of a short line, so that every line is
// read to the same length.
//
// Room rather than counts: a draw then tests two numbers with no limit to load. The room of a
// reel is a row of its own (reel-major), so a loop over one reel's cells holds one pointer to it.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/simulation/SimulationTables.h"

namespace slots {

class GridCells {
 public:
  using Face = SimulationTables::Face;

  // The cells and rooms by plain pointers, for a loop that draws many cells; taken as a local
  // value, its fields live in registers. scatter is the window's packed scatter counts (the
  // first word of them): the loop keeps it in a register too and gives it back at its end.
  // onReel is a reel's room (reelRoom), inWindow all ones for a cell in the window, else 0.
  struct Access {
    std::uint16_t* symbol;
    std::uint64_t* lines;
    const Face* faces;  // per symbol
    int* room;          // [0]: room on the grid by symbol, then one row of room per reel
    int stride;         // symbols + 1
    std::uint64_t scatter;

    int* reelRoom(int r) const { return room + (1 + r) * stride; }
    // Whether a reel (onReel) may take symbol c now: never for a symbol not drawn at random
    // (no room on any reel), else while its per-reel and total limits leave room.
    bool accepts(const int* onReel, int c) const { return (room[c] > 0) & (onReel[c] > 0); }
    // As place, but the grid's room is taken only when takeReelFromGrid says so.
    void placeOnReel(int* onReel, int cell, int c, std::uint64_t inWindow) {
      symbol[cell] = static_cast<std::uint16_t>(c);
      lines[cell] = faces[c].lines;
      scatter += faces[c].scatter & inWindow;
      --onReel[c];
    }
    void place(int* onReel, int cell, int c, std::uint64_t inWindow) {
      placeOnReel(onReel, cell, c, inWindow);
      --room[c];
    }
    // The cell's symbol leaves (the cell itself is written again at once).
    void leave(int* onReel, int cell, std::uint64_t inWindow) {
      const int c = symbol[cell];
      scatter -= faces[c].scatter & inWindow;
      ++room[c];
      ++onReel[c];
    }
  };

  explicit GridCells(const SimulationTables& t)
      : t_(t),
        symbol_(static_cast<std::size_t>(t.reels) * t.height + 1, static_cast<std::uint16_t>(t.symbols)),
        lines_(symbol_.size(), 0),
        window_(t.height, 0),
        room_(static_cast<std::size_t>(t.symbols + 1) * (t.reels + 1)),
        stride_(t.symbols + 1) {
    for (int row = t.visibleBegin; row < t.visibleEnd; ++row) window_[row] = ~std::uint64_t{0};
    for (int c = 0; c <= t_.symbols; ++c) {
      room_[c] = t_.totalLimit[c];
      for (int r = 0; r < t_.reels; ++r) room_[(1 + r) * stride_ + c] = t_.acceptPerReel[c];
    }
    wholeRoom_ = room_;
  }

  Access access() { return {symbol_.data(), lines_.data(), t_.faces.data(), room_.data(), stride_, scatter_}; }
  // What a loop did through access(): its scatter counts (the cells it wrote in place).
  void keep(const Access& a) { scatter_ = a.scatter; }
  // Per row: all ones where the row is in the window, else 0.
  const std::uint64_t* window() const { return window_.data(); }
  // A machine counts a reel towards the total limit once it is built.
  void takeReelFromGrid(int r) {
    for (int row = 0; row < t_.height; ++row) --room_[symbol_[r * t_.height + row]];
  }
  // An empty grid: every limit's whole room, no scatter counted (the cells are all drawn anew).
  void clear() {
    std::copy(wholeRoom_.begin(), wholeRoom_.end(), room_.begin());
    scatter_ = 0;
  }

  const std::uint16_t* symbols() const { return symbol_.data(); }
  const std::uint64_t* lines() const { return lines_.data(); }
  std::uint64_t scatter() const { return scatter_; }

 private:
  const SimulationTables& t_;
  std::vector<std::uint16_t> symbol_;
  std::vector<std::uint64_t> lines_;
  std::vector<std::uint64_t> window_;
  std::vector<int> room_;
  std::vector<int> wholeRoom_;
  int stride_;
  std::uint64_t scatter_ = 0;
};

}  // namespace slots
