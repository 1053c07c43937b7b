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
#include <cstdint>
#include <vector>

#include "engine/simulation/SimulationTables.h"

namespace slots {

class ReelColumns {
 public:
  // Fills the reels as a machine builds them: reel by reel, each from its bottom cell up, the
  // total limit counting only the reels already built.
  template <class Draw>
  ReelColumns(const SimulationTables& t, Draw& draw)
      : t_(t),
        grid_(static_cast<std::size_t>(t.reels) * t.height),
        match_(grid_.size()),
        onReel_(static_cast<std::size_t>(t.reels) * (t.symbols + 1), 0),
        onGrid_(t.symbols + 1, 0),
        below_(t.reels, 0) {
    for (int r = 0; r < t.reels; ++r) {
      for (int row = t.height - 1; row >= 0; --row) place(r, row, next(r, draw));
      for (int row = 0; row < t.height; ++row) ++onGrid_[grid_[r * t.height + row]];
    }
  }

  // One spin: reelHeight steps per reel. The cell that leaves at a step is always the one whose
  // row the new cell ends in once the reel has made all of them, so each step rewrites one row,
  // from the bottom up.
  // Linked: whether the machine has linked symbols whose lower parts force the cell above.
  template <bool Linked, class Draw>
  void spin(Draw& draw) {
    for (int r = 0; r < t_.reels; ++r) {
      int* reel = onReel_.data() + r * (t_.symbols + 1);
      for (int row = t_.height - 1; row >= 0; --row) {
        const int leaving = grid_[r * t_.height + row];
        --reel[leaving];
        --onGrid_[leaving];
        const int c = Linked ? next(r, draw) : drawn(r, draw);
        ++onGrid_[c];
        place(r, row, c);
      }
    }
  }

  // Reel-major, reel * height + row, row 0 at the top: the symbol, and the line sets it runs for.
  const int* grid() const { return grid_.data(); }
  const std::uint64_t* match() const { return match_.data(); }

 private:
  // The reel's next cell: forced by a lower linked part below it, or drawn until the limits
  // let it in.
  template <class Draw>
  int next(int r, Draw& draw) {
    const int forced = t_.forcedAbove[below_[r]];
    if (forced >= 0) return below_[r] = forced;
    return below_[r] = drawn(r, draw);
  }

  // A drawn cell: drawn again until the limits let it in.
  template <class Draw>
  int drawn(int r, Draw& draw) {
    const int* reel = onReel_.data() + r * (t_.symbols + 1);
    const SimulationTables::ReelDraw& d = t_.draws[r];
    int c;
    do {
      c = draw(d);
    } while (!t_.acceptedAtOnce[c] && (t_.rejected[c] | (reel[c] >= t_.perReelLimit[c]) | (onGrid_[c] >= t_.totalLimit[c])));
    return c;
  }

  void place(int r, int row, int c) {
    ++onReel_[r * (t_.symbols + 1) + c];
    grid_[r * t_.height + row] = c;
    match_[r * t_.height + row] = t_.lineMatch[c];
  }

  const SimulationTables& t_;
  std::vector<int> grid_;
  std::vector<std::uint64_t> match_;
  std::vector<int> onReel_;  // reel * (symbols + 1) + symbol: the cells on the reel
  std::vector<int> onGrid_;  // per symbol: the cells on the built reels
  std::vector<int> below_;   // per reel: its last drawn cell
};

}  // namespace slots
