// The draw of a reel's next symbol: weights, inactive symbols, limits and linked symbols.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/random/MersenneTwister.h"
#include "engine/random/RNGManager.h"
#include "support/SpinRig.h"
#include "platform/services/Log.h"

namespace slots {
namespace {

using rig::column;
using rig::Rig;
using rig::simpleMachine;

MachineDefinition weighted(TemplateCatalogue& catalogue, std::vector<int> weights) {
  MachineDefinition m = simpleMachine(catalogue, 3, static_cast<int>(weights.size()));
  m.slot.symbolFrequencies = std::move(weights);
  m.slot.activeRNG = pRNGs::RngMersenneTwister;
  // The size is taken from symbolFrequencies because weights has been moved from by now.
  m.slot.symbolInfo.resize(m.slot.symbolFrequencies.size());
  return m;
}

TEST(SlotReelStrip, DrawsFromTheReelsTwisterByWeight) {
  struct Case {
    const char* name;
    std::vector<int> weights;
    std::vector<bool> active;
    std::vector<int> cumulative;
  };
  // A drawn number picks the first symbol whose running total is at least that number. With {5, 5,
  // 8}, 1 to 5 give symbol 0 and 6 to 8 give symbol 2; symbol 1 adds nothing to the total, so no
  // number falls to it.
  const std::vector<Case> cases{
      {"a zero weight is never drawn", {5, 0, 3}, {true, true, true}, {5, 5, 8}},
      {"an inactive symbol keeps its weight and its draws are repeated", {1, 1, 1}, {true, false, true}, {1, 2, 3}},
      {"uneven weights", {1, 6, 2, 1}, {true, true, true, true}, {1, 7, 9, 10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
    MachineDefinition m = weighted(catalogue, c.weights);
    for (std::size_t i = 0; i < c.active.size(); ++i) m.slot.symbolInfo[i].active = c.active[i];
    Rig rig(m);
    SlotReel& reel = rig.reel(1);
    ASSERT_EQ(reel.cumulativeFrequencyList, c.cumulative);
    const int total = c.cumulative.back();
    // The twister is seeded and then copied before the first getSymbol call, so the copy and the
    // reel's own source start in the same state. Seeding after the rig is built leaves out
    // whatever the layout drew.
    RNGManager::seedShared(20240601u);
    // The cells a reel draws as it steps decide nothing: they come from the reels' own twister.
    MersenneTwister reference = RNGManager::fillerRng();
    std::vector<int> seen(c.weights.size(), 0);
    for (int n = 0; n < 400; ++n) {
      int expected = -1;
      // Each refused number uses up one output of the twister, so this loop has to redraw just as
      // the reel does, or every later draw would be out of step. With weights {1, 1, 1} and symbol
      // 1 inactive, a 2 falls on symbol 1 and is drawn again.
      while (expected < 0) {
        const auto a = static_cast<int>(reference.NextUInt32(1, static_cast<std::uint32_t>(total + 1)));
        const auto it = std::lower_bound(c.cumulative.begin(), c.cumulative.end(), a);
        if (it != c.cumulative.end() && c.active[static_cast<std::size_t>(it - c.cumulative.begin())]) {
          expected = static_cast<int>(it - c.cumulative.begin());
        }
      }
      const int drawn = reel.getSymbol();
      ASSERT_EQ(drawn, expected) << "draw " << n;
      EXPECT_EQ(reel.lastSelected, drawn);
      ++seen[static_cast<std::size_t>(drawn)];
    }
    for (std::size_t i = 0; i < c.weights.size(); ++i) {
      // The check works both ways: 400 draws give even a symbol of 1 in 10 ample chance to appear,
      // while one that is inactive or weighs 0 must not appear at all.
      EXPECT_EQ(seen[i] > 0, c.weights[i] > 0 && c.active[i]) << "symbol " << i;
    }
  }
}

TEST(SlotReelStrip, PerReelWeightsReplaceTheCommonOne) {
  TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
  MachineDefinition m = weighted(catalogue, {4, 1, 1});
  m.slot.symbolInfo[0].perReelFrequency = true;
  m.slot.reelFrequencies = {PerReelWeights{}, PerReelWeights{}, PerReelWeights{}};
  // The outer index is the symbol and the index into freq is the reel, so symbol 0 weighs 7, 0 and
  // 2 on the three reels and its common 4 goes unused. With 1 for each of the other two symbols,
  // the first reel's totals are 7, 8, 9.
  m.slot.reelFrequencies[0].freq = {7, 0, 2};
  Rig rig(m);
  EXPECT_EQ(rig.reel(0).cumulativeFrequencyList, (std::vector<int>{7, 8, 9}));
  EXPECT_EQ(rig.reel(1).cumulativeFrequencyList, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(rig.reel(2).cumulativeFrequencyList, (std::vector<int>{2, 3, 4}));
}

// The weights are the machine's, fixed once it is made: a fault in them is told when the reels
// are laid out, not again with every spin.
TEST(SlotReelStrip, AWeightFaultIsToldOnceNotEverySpin) {
  TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
  MachineDefinition m = weighted(catalogue, {4, 1, 1});
  m.slot.symbolInfo[0].perReelFrequency = true;  // and no reelFrequencies for it
  // The capture has to exist before the rig, because the fault is logged while the rig is being
  // made.
  platform::log::Capture log;
  Rig rig(m);
  EXPECT_TRUE(log.contains("has no weight for reel 3"));
  // Emptied so that the check after the loop sees only what the spins logged.
  log.clear();
  for (int spin = 0; spin < 3; ++spin) {
    rig.slot.spin(true);
    ASSERT_TRUE(rig.runToRest());
  }
  EXPECT_FALSE(log.contains("has no weight for reel"));
  // A missing weight counts as 0. Falling back to the common 4 would give {4, 5, 6}.
  EXPECT_EQ(rig.reel(0).cumulativeFrequencyList, (std::vector<int>{0, 1, 2}));
}

TEST(SlotReelStrip, PerReelLimitHoldsOverTheWholeColumn) {
  // A clamp of 0 means no limit, and that run is the control: with symbol 0 at 20 in 22, two must
  // share a column at some point, which shows that the other run's maximum of 1 comes from the
  // clamp and not from chance.
  for (int clamp : {1, 0}) {
    SCOPED_TRACE(clamp == 1 ? "limited to one a reel" : "unlimited");
    TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
    MachineDefinition m = weighted(catalogue, {20, 1, 1});
    m.slot.symbolInfo[0].clampPerReel = clamp;
    Rig rig(m);
    RNGManager::seedShared(7u);
    int most = 0;
    for (int spin = 0; spin < 20; ++spin) {
      rig.slot.spin(true);
      ASSERT_TRUE(rig.runToRest());
      for (int k = 0; k < 3; ++k) {
        const std::vector<int> col = column(rig.reel(k));
        most = std::max(most, static_cast<int>(std::count(col.begin(), col.end(), 0)));
      }
    }
    if (clamp == 1) {
      // Testing for exactly 1, not at most 1, also fails the case if symbol 0 never shows.
      EXPECT_EQ(most, 1);
    } else {
      EXPECT_GE(most, 2);
    }
  }
}

// Symbol S weighs 1000 against 1 for T: the draw gives S whenever the limits let it.
TEST(SlotReelStrip, TotalLimitCountsEveryReelButOnlyWithAPerReelLimit) {
  constexpr int S = 0, T = 1, U = 2;
  struct Case {
    const char* name;
    int clampPerReel, clampTotal;
    std::vector<int> secondReel;  // the second reel's window; the first shows S, S, U
    bool drawsS;
  };
  // The first reel already holds two S. One more on the second makes three, the total limit, so
  // the third reel may draw none; with U, U, U the count stays at two and another fits. In the
  // last case clampPerReel is 0, so clampTotal has no effect although three S show.
  const std::vector<Case> cases{
      {"the fourth copy is refused", 2, 3, {S, U, U}, false},
      {"the third copy is allowed", 2, 3, {U, U, U}, true},
      {"a total limit alone limits nothing", 0, 3, {S, U, U}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
    // U weighs 0, so it stands only where the result puts it, and T is what is left to draw when S
    // is refused.
    MachineDefinition m = weighted(catalogue, {1000, 1, 0});
    // No hidden rows: the result puts every cell, so the reels hold just the copies it shows.
    m.slot.reelHeight = 3;
    m.slot.reelIndent = 0;
    m.slot.symbolInfo[S].clampPerReel = c.clampPerReel;
    m.slot.symbolInfo[S].clampTotal = c.clampTotal;
    Rig rig(m);
    // The third reel shows no S, so a refusal there can come only from the total, not from the
    // reel's own limit of 2.
    rig.slot.spinWithResult({{S, S, U}, c.secondReel, {U, U, U}}, true);
    ASSERT_TRUE(rig.runToRest());
    RNGManager::seedShared(99u);
    int drawnS = 0;
    for (int n = 0; n < 50; ++n) {
      // Drawing does not put the symbol on the reel, so the number of S showing is the same for
      // all 50 draws.
      const int v = rig.reel(2).getSymbol();
      EXPECT_TRUE(v == S || v == T);
      drawnS += v == S ? 1 : 0;
    }
    if (c.drawsS) {
      EXPECT_GT(drawnS, 40);
    } else {
      EXPECT_EQ(drawnS, 0);
    }
  }
}

// Symbols 0 and 1 plain; 2, 3, 4 the bottom, middle and top of one tall symbol.
MachineDefinition linkedMachine(TemplateCatalogue& catalogue) {
  MachineDefinition m = weighted(catalogue, {2, 2, 3, 3, 3});
  // The third field is the symbol that must come next: 2 leads to 3, and 3 to 4. Cells are made
  // from the bottom up, which is why the chain runs from the bottom part to the top one. After the
  // top part the draw is free again.
  m.slot.symbolInfo[2] = SlotSymbolInfo{{}, true, 3, "tall", true, LinkPosition::Bottom};
  m.slot.symbolInfo[3] = SlotSymbolInfo{{}, true, 4, "tall", true, LinkPosition::Mid};
  m.slot.symbolInfo[4] = SlotSymbolInfo{{}, true, 0, "tall", true, LinkPosition::Top};
  return m;
}

TEST(SlotReelStrip, ThreePartSymbolAlwaysStandsWholeWithItsTopUppermost) {
  constexpr int Bottom = 2, Mid = 3, Top = 4;
  TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
  Rig rig(linkedMachine(catalogue));
  RNGManager::seedShared(3u);
  int bottoms = 0;
  for (int spin = 0; spin < 30; ++spin) {
    rig.slot.spin(true);
    rig.stage.run(4, rig::kDt);
    // Snapping after four frames cuts the spin short, so the rule is checked on reels brought to
    // rest early and not only after a full run.
    rig.slot.snap();
    ASSERT_TRUE(rig.runToRest());
    for (int k = 0; k < 3; ++k) {
      const std::vector<int> col = column(rig.reel(k));
      SCOPED_TRACE(::testing::Message() << "spin " << spin << " reel " << k);
      for (std::size_t i = 0; i < col.size(); ++i) {
        // The column runs from the top down, so i + 1 is the cell below. A part at either end may
        // have its neighbour outside the column: a Top in the last row or a Bottom in the first is
        // allowed.
        const bool below = i + 1 < col.size(), above = i > 0;
        if (col[i] == Top && below) {
          EXPECT_EQ(col[i + 1], Mid);
        }
        if (col[i] == Mid && below) {
          EXPECT_EQ(col[i + 1], Bottom);
        }
        if (col[i] == Mid && above) {
          EXPECT_EQ(col[i - 1], Top);
        }
        if (col[i] == Bottom && above) {
          EXPECT_EQ(col[i - 1], Mid);
        }
        // Counted because the checks above would all pass if no tall symbol ever came.
        bottoms += col[i] == Bottom ? 1 : 0;
      }
    }
  }
  EXPECT_GT(bottoms, 10) << "the tall symbol turned up";

  // A spin that ended right after a bottom part goes on with the middle, then the top.
  SlotReel& reel = rig.reel(0);
  // getSymbol goes by lastSelected, so setting it puts the reel where a spin ending on a bottom
  // part would leave it.
  reel.lastSelected = Bottom;
  EXPECT_EQ(reel.getSymbol(), Mid);
  EXPECT_EQ(reel.getSymbol(), Top);
  // The chain is finished, so this draw goes by weight. Mid and Top weigh 3 each yet can be
  // reached only through a link, so the result is 0, 1 or another Bottom.
  const int next = reel.getSymbol();
  EXPECT_TRUE(next != Mid && next != Top) << next;
}

TEST(SlotReelStrip, FirstCellFollowsSymbolZeroWhenItIsALowerPart) {
  TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
  MachineDefinition m = weighted(catalogue, {1, 1, 1});
  // A new reel goes on as if symbol 0 had just been drawn. Here that is a bottom part linking to
  // 1, so the first cell of each reel must be 1, whatever the weights say.
  m.slot.symbolInfo[0] = SlotSymbolInfo{{}, true, 1, "pair", true, LinkPosition::Bottom};
  m.slot.symbolInfo[1] = SlotSymbolInfo{{}, true, 0, "pair", true, LinkPosition::Top};
  Rig rig(m);
  // The first cell made is the bottom one.
  for (int k = 0; k < 3; ++k) EXPECT_EQ(column(rig.reel(k)).back(), 1) << "reel " << k;
}

TEST(SlotReelStrip, ConfigurationsThatCanDrawNothingAreReportedInsteadOfHanging) {
  struct Case {
    const char* name;
    std::vector<int> weights;
    bool allInactive;
    int badLink;  // symbol 0 becomes a bottom part linking here; -1 for none
    const char* says;
  };
  // In the first two cases no draw can succeed: inactive symbols are drawn again, and a total of 0
  // leaves no number for any symbol, so plain redrawing would never end. In the third, the link
  // names symbol 7 where only 0 and 1 exist.
  const std::vector<Case> cases{
      {"every symbol inactive", {1, 1}, true, -1, "cannot draw any symbol"},
      {"no weight at all", {0, 0}, false, -1, "cannot draw any symbol (total weight 0"},
      {"a link to a symbol that is not there", {1, 1}, false, 7, "links to symbol 7, which has no template"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
    MachineDefinition m = weighted(catalogue, c.weights);
    for (SlotSymbolInfo& info : m.slot.symbolInfo) info.active = !c.allInactive;
    // This replaces the whole entry, its active flag included, so it has to come after the loop
    // that sets the flags.
    if (c.badLink >= 0) m.slot.symbolInfo[0] = SlotSymbolInfo{{}, true, c.badLink, "x", true, LinkPosition::Bottom};
    platform::log::Capture log;
    Rig rig(m);
    EXPECT_TRUE(log.contains(c.says));
    rig.slot.spin(true);
    ASSERT_TRUE(rig.runToRest());
    // Each reel must still hold all five of its cells after the spin, even where nothing could be
    // drawn.
    for (int k = 0; k < 3; ++k) EXPECT_EQ(rig.reel(k).symbols.size(), 5u);
  }
}

}  // namespace
}  // namespace slots
