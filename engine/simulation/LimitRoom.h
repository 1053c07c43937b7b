#pragma once
// The room the symbols' limits leave on the grid and on each reel, as a draw loop checks and
// takes it, in two forms with one interface. The loop takes an Access as a local value (its
// fields then live in registers), brackets each reel's cells with enterReel and leaveReel, and
// hands the Access back with keep when it is done.
//
// - RoomArrays: every symbol's room on the grid and on each reel as counts; any machine.
// - PackedRoom: only the limits that can bind, as bytes of one 64-bit word (see there); a
//   draw then tests and takes its room with no memory access beyond its symbol's step, where
//   the counts make four read-modify-writes of memory per cell under kept columns.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/simulation/SimulationTables.h"

namespace slots {

class RoomArrays {
 public:
  struct Access {
    int* room;    // [0]: room on the grid by symbol, then one row of room per reel
    int stride;   // symbols + 1
    int* onReel;  // the row of the reel entered

    void enterReel(int r) { onReel = room + (1 + r) * stride; }
    void leaveReel(int) {}
    // Never for a symbol not drawn at random (no room on any reel), else while its per-reel and
    // total limits leave room.
    bool accepts(int c) const { return (room[c] > 0) & (onReel[c] > 0); }
    void take(int c) {
      --room[c];
      --onReel[c];
    }
    void takeOnReel(int c) { --onReel[c]; }
    void takeOnGrid(int c) { --room[c]; }
    void give(int c) {
      ++room[c];
      ++onReel[c];
    }
  };

  explicit RoomArrays(const SimulationTables& t)
      : room_(static_cast<std::size_t>(t.symbols + 1) * (t.reels + 1)), stride_(t.symbols + 1) {
    for (int c = 0; c <= t.symbols; ++c) {
      room_[c] = t.totalLimit[c];
      for (int r = 0; r < t.reels; ++r) room_[(1 + r) * stride_ + c] = t.acceptPerReel[c];
    }
    wholeRoom_ = room_;
  }

  Access access() { return {room_.data(), stride_, room_.data() + stride_}; }
  void keep(const Access&) {}  // the counts are the arrays themselves
  // An empty grid: every limit's whole room (the cells are all drawn anew).
  void clear() { std::copy(wholeRoom_.begin(), wholeRoom_.end(), room_.begin()); }

 private:
  std::vector<int> room_;
  std::vector<int> wholeRoom_;
  int stride_;
};

// A limit that can bind (a per-reel limit under the reel's height, a total limit under what
// the reels could hold) gets a byte of the word, holding 0x7F - limit + the cells counted: a
// cell more is refused exactly when it would set the byte's top bit. Symbols without such
// limits step nothing. Byte 7 holds 0x80 for good: a symbol never drawn at random tests its
// top bit and is always refused (a linked part forced into a cell is such a symbol, and counts
// nowhere). With at most 127 cells no count can carry into the next byte.
class PackedRoom {
 public:
  static constexpr int bytes = 7;  // for limits; the eighth refuses
  // Whether the machine's binding limits fit the word (and its cells the bytes).
  static bool fits(const SimulationTables& t) { return t.reels * t.height <= 127 && Layout(t).fits; }

  struct Step {
    std::uint64_t add = 0;   // a cell of the symbol counted in each of its limits' bytes
    std::uint64_t full = 0;  // those bytes' top bits
  };

  struct Access {
    std::uint64_t word;
    const Step* steps;         // per symbol
    std::uint64_t* reelBytes;  // per reel: its bytes of the word while it is not entered
    std::uint64_t reelMask;    // the bytes of per-reel limits

    void enterReel(int r) { word = (word & ~reelMask) | reelBytes[r]; }
    void leaveReel(int r) { reelBytes[r] = word & reelMask; }
    bool accepts(int c) const { return ((word + steps[c].add) & steps[c].full) == 0; }
    void take(int c) { word += steps[c].add; }
    void takeOnReel(int c) { word += steps[c].add & reelMask; }
    void takeOnGrid(int c) { word += steps[c].add & ~reelMask; }
    void give(int c) { word -= steps[c].add; }
  };

  // Requires fits(t).
  explicit PackedRoom(const SimulationTables& t) {
    const Layout layout(t);
    steps_ = layout.steps;
    reelMask_ = layout.reelMask;
    wholeWord_ = layout.empty;
    wholeReels_.assign(t.reels, layout.empty & layout.reelMask);
    reelBytes_ = wholeReels_;
    word_ = wholeWord_;
  }

  Access access() { return {word_, steps_.data(), reelBytes_.data(), reelMask_}; }
  void keep(const Access& a) { word_ = a.word; }
  void clear() {
    word_ = wholeWord_;
    std::copy(wholeReels_.begin(), wholeReels_.end(), reelBytes_.begin());
  }

 private:
  // The bytes given to the binding limits, in symbol order.
  struct Layout {
    explicit Layout(const SimulationTables& t) : steps(t.symbols + 1) {
      const std::uint64_t refuse = std::uint64_t{0x80} << (8 * bytes);
      empty = refuse;
      int used = 0;
      auto give = [&](Step& step, int limit) {
        if (used == bytes || limit > 0x7F) {
          fits = false;
          return;
        }
        step.add |= std::uint64_t{1} << (8 * used);
        step.full |= std::uint64_t{0x80} << (8 * used);
        empty |= static_cast<std::uint64_t>(0x7F - limit) << (8 * used);
        ++used;
      };
      for (int c = 0; c <= t.symbols; ++c) {
        Step& step = steps[c];
        const int perReel = t.acceptPerReel[c];
        if (perReel <= 0) {
          step.full = refuse;
          continue;
        }
        if (perReel < t.height) {
          const std::uint64_t before = step.add;
          give(step, perReel);
          reelMask |= (step.add ^ before) * 0xFF;
        }
        const long long couldHold = static_cast<long long>(t.reels) * std::min(perReel, t.height);
        if (t.totalLimit[c] != SimulationTables::unlimited && t.totalLimit[c] < couldHold) give(step, t.totalLimit[c]);
      }
    }
    std::vector<Step> steps;
    std::uint64_t reelMask = 0;
    std::uint64_t empty = 0;
    bool fits = true;
  };

  std::vector<Step> steps_;
  std::uint64_t reelMask_ = 0;
  std::uint64_t wholeWord_ = 0;
  std::vector<std::uint64_t> wholeReels_;
  std::uint64_t word_ = 0;
  std::vector<std::uint64_t> reelBytes_;
};

}  // namespace slots
