#pragma once
// The cells of a simulated grid as a spin reads them, written once as each cell is drawn: its
// symbol and face (the line sets it runs for, its scatter lanes), and for every symbol the room
// the limits leave it, on each reel and on the grid. One cell more, blank (no set, no scatter),
// stands past the end of a short line, so that every line is read to the same length.
//
// Room rather than counts: a draw then tests two numbers that sit side by side, with no limit
// to load, and the few pointers a draw loop needs stay in registers.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/simulation/SimulationTables.h"

namespace slots {

class GridCells {
 public:
  using Face = SimulationTables::Face;

  // The cells and rooms by plain pointers, for a loop that draws many cells; taken as a local
  // value, its fields live in registers.
  struct Access {
    std::uint16_t* symbol;
    Face* face;
    const Face* faces;  // per symbol
    int* room;          // symbol * stride: room on the grid, then on reel 0, 1, ...
    int stride;

    // Whether reel r may take symbol c now: never for a symbol not drawn at random (no room on
    // any reel), else while its per-reel and total limits leave room.
    bool accepts(int r, int c) const {
      const int* at = room + c * stride;
      return (at[0] > 0) & (at[1 + r] > 0);
    }
    // As place, but the grid's room is taken only when takeReelFromGrid says so.
    void placeOnReel(int r, int cell, int c) const {
      symbol[cell] = static_cast<std::uint16_t>(c);
      face[cell] = faces[c];
      --room[c * stride + 1 + r];
    }
    void place(int r, int cell, int c) const {
      placeOnReel(r, cell, c);
      --room[c * stride];
    }
    // The cell's symbol leaves (the cell itself is written again at once).
    void leave(int r, int cell) const {
      int* at = room + symbol[cell] * stride;
      ++at[0];
      ++at[1 + r];
    }
  };

  explicit GridCells(const SimulationTables& t)
      : t_(t),
        symbol_(static_cast<std::size_t>(t.reels) * t.height + 1, static_cast<std::uint16_t>(t.symbols)),
        face_(symbol_.size(), Face{}),
        room_(static_cast<std::size_t>(t.symbols + 1) * (t.reels + 1)),
        stride_(t.reels + 1) {
    for (int c = 0; c <= t_.symbols; ++c) {
      room_[c * stride_] = t_.totalLimit[c];
      std::fill_n(room_.begin() + c * stride_ + 1, t_.reels, t_.acceptPerReel[c]);
    }
    wholeRoom_ = room_;
  }

  Access access() { return {symbol_.data(), face_.data(), t_.faces.data(), room_.data(), stride_}; }
  // A machine counts a reel towards the total limit once it is built.
  void takeReelFromGrid(int r) {
    for (int row = 0; row < t_.height; ++row) --room_[symbol_[r * t_.height + row] * stride_];
  }
  // Every limit's whole room, as for an empty grid.
  void clearCounts() { std::copy(wholeRoom_.begin(), wholeRoom_.end(), room_.begin()); }

  const std::uint16_t* symbols() const { return symbol_.data(); }
  const Face* faces() const { return face_.data(); }

 private:
  const SimulationTables& t_;
  std::vector<std::uint16_t> symbol_;
  std::vector<Face> face_;
  std::vector<int> room_;
  std::vector<int> wholeRoom_;
  int stride_;
};

}  // namespace slots
