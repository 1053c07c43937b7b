#pragma once
// The cells of a simulated grid as a spin reads them, written once as each cell is drawn: its
// symbol and the line sets it runs for; and for every symbol the room the limits leave it, on
// the grid and on each reel. The scatter counts are read off the window's symbols once a spin
// rather than stored per cell: a draw's stores are what its loop waits on.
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
  // value, its fields live in registers. onReel is a reel's room (reelRoom).
  struct Access {
    std::uint16_t* symbol;
    std::uint64_t* lines;
    const Face* faces;  // per symbol
    int* room;          // [0]: room on the grid by symbol, then one row of room per reel
    int stride;         // symbols + 1

    int* reelRoom(int r) const { return room + (1 + r) * stride; }
    // Whether a reel (onReel) may take symbol c now: never for a symbol not drawn at random
    // (no room on any reel), else while its per-reel and total limits leave room.
    bool accepts(const int* onReel, int c) const { return (room[c] > 0) & (onReel[c] > 0); }
    // As place, but the grid's room is taken only when takeReelFromGrid says so.
    void placeOnReel(int* onReel, int cell, int c) {
      symbol[cell] = static_cast<std::uint16_t>(c);
      lines[cell] = faces[c].lines;
      --onReel[c];
    }
    void place(int* onReel, int cell, int c) {
      placeOnReel(onReel, cell, c);
      --room[c];
    }
    // The cell's symbol leaves (the cell itself is written again at once).
    void leave(int* onReel, int cell) {
      const int c = symbol[cell];
      ++room[c];
      ++onReel[c];
    }
  };

  explicit GridCells(const SimulationTables& t)
      : t_(t),
        symbol_(static_cast<std::size_t>(t.reels) * t.height + 1, static_cast<std::uint16_t>(t.symbols)),
        lines_(symbol_.size() + 3, 0),  // a reel's last rows read four words at a time (LineGroups)
        room_(static_cast<std::size_t>(t.symbols + 1) * (t.reels + 1)),
        stride_(t.symbols + 1) {
    for (int c = 0; c <= t_.symbols; ++c) {
      room_[c] = t_.totalLimit[c];
      for (int r = 0; r < t_.reels; ++r) room_[(1 + r) * stride_ + c] = t_.acceptPerReel[c];
    }
    wholeRoom_ = room_;
  }

  Access access() { return {symbol_.data(), lines_.data(), t_.faces.data(), room_.data(), stride_}; }
  // A machine counts a reel towards the total limit once it is built.
  void takeReelFromGrid(int r) {
    for (int row = 0; row < t_.height; ++row) --room_[symbol_[r * t_.height + row]];
  }
  // An empty grid: every limit's whole room (the cells are all drawn anew).
  void clear() { std::copy(wholeRoom_.begin(), wholeRoom_.end(), room_.begin()); }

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
  std::vector<int> room_;
  std::vector<int> wholeRoom_;
  int stride_;
};

}  // namespace slots
