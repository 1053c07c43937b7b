// The limits' room, both forms, held to the grid's own counts: every symbol a draw could bring
// is accepted exactly while it is drawn at random, its reel holds fewer of it than its per-reel
// limit and the grid fewer than its total limit; through a machine's build of its reels (the
// total counting the reels built), kept columns' steps (a cell leaves, a cell enters) and
// fresh grids.
#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <vector>

#include "engine/simulation/LimitRoom.h"
#include "engine/simulation/SimulationTables.h"
#include "tests/engine/simulation/SimulatorMachines.h"

namespace slots {
namespace {

struct LimitCase {
  const char* name;
  int reels;
  int height;
  std::vector<SlotSymbolInfo> symbols;  // symbol 0 has no limit in every case
  bool packs;                           // whether PackedRoom holds the limits
};
void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }

SlotSymbolInfo limited(int perReel, int total = 0) {
  SlotSymbolInfo info;
  info.clampPerReel = perReel;
  info.clampTotal = total;
  return info;
}

SlotSymbolInfo inactive() {
  SlotSymbolInfo info;
  info.active = false;
  return info;
}

SlotSymbolInfo upperLinkedPart() {
  SlotSymbolInfo info;
  info.linked = true;
  info.linkPosition = LinkPosition::Top;
  return info;
}

SimulationTables tablesOf(const LimitCase& k) {
  SlotConfig c;
  c.activeRNG = pRNGs::RngMersenneTwister;
  c.numberOfReels = k.reels;
  c.reelHeight = k.height;
  c.symbolInfo = k.symbols;
  c.symbolFrequencies.assign(k.symbols.size(), 1);
  c.betsPerLine = {{1, true}};
  simtest::addSet(c, "zero", {0}, {0, 0, 5});
  simtest::addLine(c, std::vector<int>(static_cast<std::size_t>(k.reels), 0));
  SimulationSettings settings;
  settings.rules = SimulationRules::game;
  settings.linesPlayed = 1;
  return SimulationTables(c, settings);
}

// The counts of the cells placed, and what they allow.
class Counts {
 public:
  Counts(const LimitCase& k) : k_(k), onReel_(k.reels, std::vector<int>(k.symbols.size(), 0)), onGrid_(k.symbols.size(), 0) {}

  bool allows(int r, int c) const {
    if (c == static_cast<int>(k_.symbols.size())) return false;  // past the last weight: no symbol
    const SlotSymbolInfo& info = k_.symbols[c];
    if (!info.active || (info.linked && info.linkPosition != LinkPosition::Bottom)) return false;
    const int perReel = info.clampPerReel >= 1 ? info.clampPerReel : INT_MAX;
    const int total = info.clampPerReel >= 1 && info.clampTotal >= 1 ? info.clampTotal : INT_MAX;
    return onReel_[r][c] < perReel && onGrid_[c] < total;
  }
  void onReel(int r, int c, int n) { onReel_[r][c] += n; }
  void onGrid(int c, int n) { onGrid_[c] += n; }
  void onBoth(int r, int c, int n) {
    onReel(r, c, n);
    onGrid(c, n);
  }

 private:
  const LimitCase& k_;
  std::vector<std::vector<int>> onReel_;
  std::vector<int> onGrid_;
};

// Draws symbols (the "no symbol" one past the last too) until the room takes one, expecting
// each answer to be the counts' own; the symbol taken.
template <class Access>
int drawInto(Access& room, const Counts& counts, int r, int symbols, std::mt19937& random) {
  std::uniform_int_distribution<int> any(0, symbols);
  for (;;) {
    const int c = any(random);
    const bool accepted = room.accepts(c);
    EXPECT_EQ(accepted, counts.allows(r, c)) << "symbol " << c << " on reel " << r;
    if (accepted) return c;
  }
}

template <class Room>
void expectRoomFollowsTheCounts(const LimitCase& k) {
  SCOPED_TRACE(::testing::Message() << (std::is_same_v<Room, PackedRoom> ? "packed" : "arrays"));
  const SimulationTables t = tablesOf(k);
  const int symbols = static_cast<int>(k.symbols.size());
  std::mt19937 random(20270103u);
  Room store(t);
  Counts counts(k);
  std::vector<int> cells(static_cast<std::size_t>(k.reels * k.height));

  // The build: each reel's column on its reel, then on the grid.
  auto room = store.access();
  for (int r = 0; r < k.reels; ++r) {
    room.enterReel(r);
    for (int row = 0; row < k.height; ++row) {
      const int c = drawInto(room, counts, r, symbols, random);
      room.takeOnReel(c);
      counts.onReel(r, c, 1);
      cells[r * k.height + row] = c;
    }
    room.leaveReel(r);
    for (int row = 0; row < k.height; ++row) {
      room.takeOnGrid(cells[r * k.height + row]);
      counts.onGrid(cells[r * k.height + row], 1);
    }
  }
  store.keep(room);

  // Kept columns: every cell leaves and another enters, reel by reel, over many spins.
  for (int spin = 0; spin < 300; ++spin) {
    room = store.access();
    for (int r = 0; r < k.reels; ++r) {
      room.enterReel(r);
      for (int row = k.height - 1; row >= 0; --row) {
        int& cell = cells[r * k.height + row];
        room.give(cell);
        counts.onBoth(r, cell, -1);
        cell = drawInto(room, counts, r, symbols, random);
        room.take(cell);
        counts.onBoth(r, cell, 1);
      }
      room.leaveReel(r);
    }
    store.keep(room);
  }

  // Fresh grids: the whole room again at each.
  for (int spin = 0; spin < 100; ++spin) {
    Counts fresh(k);
    store.clear();
    room = store.access();
    for (int r = 0; r < k.reels; ++r) {
      room.enterReel(r);
      for (int row = 0; row < k.height; ++row) {
        const int c = drawInto(room, fresh, r, symbols, random);
        room.take(c);
        fresh.onBoth(r, c, 1);
      }
    }
  }
}

class LimitRoomTest : public ::testing::TestWithParam<LimitCase> {};

TEST_P(LimitRoomTest, AcceptsExactlyWhatTheCountsAllow) {
  const LimitCase& k = GetParam();
  EXPECT_EQ(PackedRoom::fits(tablesOf(k)), k.packs);
  expectRoomFollowsTheCounts<RoomArrays>(k);
  if (k.packs) expectRoomFollowsTheCounts<PackedRoom>(k);
}

const SlotSymbolInfo free{};

INSTANTIATE_TEST_SUITE_P(
    Limits, LimitRoomTest,
    ::testing::Values(
        LimitCase{"PerReelUnderTheHeight", 5, 4, {free, limited(1), limited(2), free}, true},
        LimitCase{"TotalsThatBind", 5, 4, {free, limited(1, 2), limited(2, 3), limited(1, 4)}, true},
        // A per-reel limit of the height, and a total of what the reels could hold: no bytes.
        LimitCase{"LimitsThatCannotBind", 5, 4, {free, limited(4, 20), limited(1, 5)}, true},
        LimitCase{"NeverDrawnAtRandom", 3, 3, {free, inactive(), upperLinkedPart(), limited(1)}, true},
        LimitCase{"SevenBindingLimitsFillTheWord", 5, 3,
                  {free, limited(1, 2), limited(1, 3), limited(2, 4), limited(1)}, true},
        LimitCase{"EightDoNot", 5, 3, {free, limited(1, 2), limited(1, 3), limited(2, 4), limited(1, 2)}, false},
        LimitCase{"ABytesWorthOfCellsFits", 1, 127, {free, limited(60), limited(100, 110)}, true},
        LimitCase{"MoreCellsThanAByteCountsDoNot", 8, 16, {free, limited(1)}, false}),
    [](const ::testing::TestParamInfo<LimitCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace slots
