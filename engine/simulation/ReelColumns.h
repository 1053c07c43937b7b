#pragma once
// The machine's reels under the game's rules, as one fast simulator worker keeps them. A reel's
// column stays from spin to spin, and so does its last drawn cell (a lower linked part forces
// its link into the next cell, also across spins). A spin replaces every cell as a reel steps:
// the bottom cell leaves, the new top cell is drawn against the column's other cells (the
// per-reel limit) and every reel's current column (the total limit), and enters at the top.
//
// The real reels step side by side; here they step one after another, reel 0 first, which is
// the one approximation. A column in its long-run mix stays in it whatever the number of steps,
// so reelHeight steps per reel give what the real reels show after their longer spins.
//
// Room: the limits' room (LimitRoom.h). Every draw takes the draw loop's cursor (Draw::Cursor).
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/simulation/GridCells.h"
#include "engine/simulation/SimulationTables.h"

namespace slots {

template <class Room>
class ReelColumns {
 public:
  // Fills the reels as a machine builds them: reel by reel, each from its bottom cell up, the
  // total limit counting only the reels already built.
  template <class Draw, class Cursor>
  ReelColumns(const SimulationTables& t, Draw& draw, Cursor& at) : t_(t), cells_(t), room_(t), below_(t.reels, 0) {
    GridCells::Access a = cells_.access();
    auto room = room_.access();
    for (int r = 0; r < t.reels; ++r) {
      const SimulationTables::ReelDraw& d = t_.draws[t_.sharedDraw[r]];
      room.enterReel(r);
      for (int row = t.height - 1; row >= 0; --row) {
        const int c = next(room, d, r, draw, at);
        room.takeOnReel(c);
        a.show(r * t.height + row, c);
      }
      room.leaveReel(r);
      for (int row = 0; row < t.height; ++row) room.takeOnGrid(a.symbol[r * t.height + row]);
    }
    room_.keep(room);
  }

  // One spin: reelHeight steps per reel. The cell that leaves at a step is always the one whose
  // row the new cell ends in once the reel has made all of them, so each step rewrites one row,
  // from the bottom up.
  // Linked: whether the machine has linked symbols whose lower parts force the cell above.
  // Takes the draw loop's cursor and gives it back moved on (a copy of it stays in a register).
  template <bool Linked, class Draw, class Cursor>
  Cursor spin(Draw& draw, Cursor at) {
    GridCells::Access a = cells_.access();
    auto room = room_.access();
    const int reels = t_.reels, height = t_.height;
    for (int r = 0; r < reels; ++r) {
      const SimulationTables::ReelDraw& d = t_.draws[t_.sharedDraw[r]];
      room.enterReel(r);
      for (int row = height - 1; row >= 0; --row) {
        const int cell = r * height + row;
        room.give(a.symbol[cell]);
        const int c = Linked ? next(room, d, r, draw, at) : drawn(room, d, draw, at);
        room.take(c);
        a.show(cell, c);
      }
      room.leaveReel(r);
    }
    room_.keep(room);
    return at;
  }

  const GridCells& cells() const { return cells_; }

 private:
  using RoomAccess = decltype(std::declval<Room&>().access());

  // The reel's next cell: forced by a lower linked part below it, or drawn until the limits
  // let it in.
  template <class Draw, class Cursor>
  int next(const RoomAccess& room, const SimulationTables::ReelDraw& d, int r, Draw& draw, Cursor& at) {
    const int forced = t_.forcedAbove[below_[r]];
    if (forced >= 0) return below_[r] = forced;
    return below_[r] = drawn(room, d, draw, at);
  }

  template <class Draw, class Cursor>
  static int drawn(const RoomAccess& room, const SimulationTables::ReelDraw& d, Draw& draw, Cursor& at) {
    int c;
    do {
      c = draw(at, d);
    } while (!room.accepts(c));
    return c;
  }

  const SimulationTables& t_;
  GridCells cells_;
  Room room_;
  std::vector<int> below_;  // per reel: its last drawn cell
};

}  // namespace slots
