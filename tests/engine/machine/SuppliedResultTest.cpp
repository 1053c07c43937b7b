// Spins whose outcome the caller decides: supplied at once, or awaited while the reels spin.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/SpinRig.h"
#include "platform/services/Log.h"

namespace slots {
namespace {

using rig::column;
using rig::Rig;
using rig::simpleMachine;

// The visible part of a column: rows reelIndent .. reelHeight - reelIndent - 1.
std::vector<int> window(const Rig& r, const SlotReel& reel) {
  // Held in a local because both iterators must come from the same vector; two calls to column
  // would give iterators into different ones. With height 7 and indent 2, rows 2 to 4 remain.
  const std::vector<int> all = column(reel);
  return {all.begin() + r.slot.definition().reelIndent, all.end() - r.slot.definition().reelIndent};
}

// A grid is indexed by reel, then by visible row from 0, so its first row must land on row
// reelIndent of the column. Hidden rows are not compared here.
TEST(SuppliedResult, LandsEveryRowAtItsVisibleRow) {
  struct Case {
    int reelHeight, reelIndent;
    bool snap;
    Slot::Result grid;
  };
  // Each reel needs reelHeight - 2 * reelIndent rows: 5 - 2 = 3, 7 - 4 = 3 and 4 - 2 = 2.
  const std::vector<Case> cases{
      {5, 1, false, {{0, 1, 2}, {3, 4, 5}, {5, 4, 3}}},
      {5, 1, true, {{2, 2, 0}, {1, 5, 1}, {0, 3, 4}}},
      {7, 2, false, {{0, 1, 2}, {3, 4, 5}, {1, 1, 1}}},
      {7, 2, true, {{5, 4, 3}, {2, 1, 0}, {0, 0, 5}}},
      {4, 1, false, {{0, 1}, {2, 3}, {4, 5}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "height " << c.reelHeight << ", indent " << c.reelIndent
                                      << (c.snap ? ", snapped" : ""));
    TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
    MachineDefinition m = simpleMachine(catalogue, 3, 6);
    m.slot.reelHeight = c.reelHeight;
    m.slot.reelIndent = c.reelIndent;
    Rig rig(m);
    rig.slot.spinWithResult(c.grid, true);
    if (c.snap) {
      // The spin is under way when the snap comes, and cutting it short must still land the
      // supplied grid.
      rig.stage.run(3, rig::kDt);
      rig.slot.snap();
    }
    ASSERT_TRUE(rig.runToRest());
    for (int r = 0; r < 3; ++r) {
      EXPECT_EQ(window(rig, rig.reel(r)), c.grid[static_cast<std::size_t>(r)]) << "reel " << r;
      EXPECT_EQ(rig.reel(r).symbols.size(), static_cast<std::size_t>(c.reelHeight));
    }
    EXPECT_FALSE(rig.slot.forcedResult().has_value()) << "a result lasts one spin";
  }
}

TEST(SuppliedResult, SuppliedCellsIgnoreLimitsAndNegativeCellsAreDrawn) {
  TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
  MachineDefinition m = simpleMachine(catalogue, 3, 4);
  // Gives each of the four symbols an entry, so that indexes 2 and 3 exist; 0 and 1 keep the
  // defaults.
  m.slot.symbolInfo.resize(4);
  m.slot.symbolInfo[2].active = false;     // never drawn
  m.slot.symbolInfo[3].clampPerReel = 1;  // at most one a reel when drawn
  Rig rig(m);
  // Reel 0 shows the inactive symbol three times and reel 1 goes past its clamp of 1, both as
  // supplied. The -1 cells leave reel 2 to the draw.
  rig.slot.spinWithResult({{2, 2, 2}, {3, 3, 3}, {-1, -1, -1}}, true);
  ASSERT_TRUE(rig.runToRest());
  EXPECT_EQ(window(rig, rig.reel(0)), (std::vector<int>{2, 2, 2}));
  EXPECT_EQ(window(rig, rig.reel(1)), (std::vector<int>{3, 3, 3}));
  // Goes through the whole column rather than the window, so the hidden rows are checked as well.
  for (int s : column(rig.reel(2))) EXPECT_NE(s, 2) << "drawn cells still skip the inactive symbol";
}

TEST(SuppliedResult, AwaitedResultKeepsTheReelsSpinningUntilSupplied) {
  TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
  Rig rig(simpleMachine(catalogue, 3, 6));
  rig.slot.spinWaitForResult(true);
  rig.stage.runFor(2.0, rig::kDt);
  rig.slot.snap();  // refused by every reel while the result is awaited
  rig.stage.runFor(4.0, rig::kDt);
  EXPECT_TRUE(rig.anyReelSpinning());
  // The countdown holds at 5 instead of running out, which keeps a full column of steps in hand
  // for the result still to come.
  EXPECT_EQ(rig.reel(0).symbolsSpinRemaining, 5) << "pinned at the reel height";

  // Starts after the wait, so it hears what the supply call logs and nothing earlier.
  platform::log::Capture log;
  const Slot::Result grid{{5, 4, 3}, {2, 1, 0}, {1, 3, 5}};
  rig.slot.supplyResultToSpin(grid);
  EXPECT_FALSE(log.contains("Call spinWaitForResult first"));
  EXPECT_FALSE(rig.slot.waitingForResult());
  ASSERT_TRUE(rig.runToRest(3.0));
  for (int r = 0; r < 3; ++r) EXPECT_EQ(window(rig, rig.reel(r)), grid[static_cast<std::size_t>(r)]);
}

TEST(SuppliedResult, ResultThatDoesNotFitIsRefusedAndTheSpinIsDrawn) {
  struct Case {
    const char* name;
    Slot::Result grid;
    const char* says;
  };
  // The messages count reels and rows from 0: the 9 in the middle of the second column is reel 1
  // row 1, and this machine has symbols 0 to 2. An empty grid counts as a result with 0 reels, not
  // as no result.
  const std::vector<Case> cases{
      {"too few reels", {{0, 1, 2}, {0, 1, 2}}, "this one has 2 reels"},
      {"too many reels", {{0, 1, 2}, {0, 1, 2}, {0, 1, 2}, {0, 1, 2}}, "this one has 4 reels"},
      {"a short reel", {{0, 1, 2}, {0, 1}, {0, 1, 2}}, "reel 1 has 2 rows"},
      {"a long reel", {{0, 1, 2}, {0, 1, 2}, {0, 1, 2, 3}}, "reel 2 has 4 rows"},
      {"an unknown symbol", {{0, 1, 2}, {0, 9, 2}, {0, 1, 2}}, "reel 1 row 1 names symbol 9"},
      {"nothing at all", {}, "this one has 0 reels"},
  };
  for (bool awaited : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(::testing::Message() << c.name << (awaited ? ", awaited" : ", supplied"));
      TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
      Rig rig(simpleMachine(catalogue, 3, 3));
      platform::log::Capture log;
      if (awaited) {
        rig.slot.spinWaitForResult(true);
        rig.stage.runFor(1.0, rig::kDt);
        // Refusing an awaited result must also end the wait; otherwise the reels would spin on and
        // the runToRest below would fail.
        rig.slot.supplyResultToSpin(c.grid);
      } else {
        rig.slot.spinWithResult(c.grid, true);
      }
      EXPECT_TRUE(log.contains(c.says));
      EXPECT_TRUE(log.contains("The spin draws its symbols at random"));
      EXPECT_FALSE(rig.slot.forcedResult().has_value());
      EXPECT_FALSE(rig.slot.waitingForResult());
      ASSERT_TRUE(rig.runToRest(5.0));
      for (int r = 0; r < 3; ++r) EXPECT_EQ(rig.reel(r).symbols.size(), 5u);
    }
  }
}

TEST(SuppliedResult, RefusedSpinKeepsTheResultForTheNextSpin) {
  TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
  MachineDefinition m = simpleMachine(catalogue, 3, 6);
  // With no credits the paid spin is refused, while the free one further down can still run.
  m.credits.credits = 0;
  Rig rig(m);
  const Slot::Result grid{{1, 1, 1}, {2, 2, 2}, {3, 3, 3}};
  rig.slot.spinWithResult(grid, false);
  EXPECT_EQ(rig.slot.state(), SlotState::ready);
  EXPECT_TRUE(rig.slot.forcedResult().has_value());
  // No result is passed here, so the grid can come only from the refused call.
  rig.slot.spin(true);
  ASSERT_TRUE(rig.runToRest());
  for (int r = 0; r < 3; ++r) EXPECT_EQ(window(rig, rig.reel(r)), grid[static_cast<std::size_t>(r)]);
}

// A spin that waits for nothing has its outcome decided and stored when it began: a result
// supplied while it runs (some reels already in their last step) cannot change what it shows or
// pays, and goes to the next spin instead.
TEST(SuppliedResult, ResultSuppliedToASpinThatDoesNotWaitGoesToTheNextSpin) {
  TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
  Rig rig(simpleMachine(catalogue, 3, 6));
  rig.slot.spin(true);
  // Reel 0 has stopped stepping by now, so a grid applied to the running spin could no longer be
  // brought in on it like on the others.
  ASSERT_TRUE(rig.runUntil([&] { return !rig.reel(0).stepping(); }, 5.0));
  const Slot::Result grid{{5, 5, 5}, {5, 5, 5}, {5, 5, 5}};
  platform::log::Capture log;
  rig.slot.supplyResultToSpin(grid);
  // The call is reported, yet its grid is not dropped: the second spin below lands on it.
  EXPECT_TRUE(log.contains("Call spinWaitForResult first"));
  ASSERT_TRUE(rig.runToRest());
  ASSERT_NE(rig.slot.shownOutcome(), nullptr);
  for (int r = 0; r < 3; ++r) {
    // The outcome's grid holds the visible rows alone, so it is compared with window and not with
    // column.
    EXPECT_EQ(rig.slot.shownOutcome()->grid[static_cast<std::size_t>(r)], window(rig, rig.reel(r)))
        << "reel " << r << ": the outcome paid is the one shown";
  }
  rig.slot.spin(true);
  ASSERT_TRUE(rig.runToRest());
  for (int r = 0; r < 3; ++r) EXPECT_EQ(window(rig, rig.reel(r)), grid[static_cast<std::size_t>(r)]);
}

// Only a spin that begins waits for its result: one refused for a short balance leaves the next
// spin drawing its own, and a spin already running keeps the outcome it was given at its bet.
TEST(SuppliedResult, OnlyASpinThatBeginsWaitsForItsResult) {
  for (const bool running : {false, true}) {
    SCOPED_TRACE(running ? "asked during a spin" : "refused for a short balance");
    TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
    MachineDefinition m = simpleMachine(catalogue, 3, 6);
    // An empty balance makes the paid request below fail; spins started with true take no bet and
    // run regardless.
    m.credits.credits = 0;
    Rig rig(m);
    if (running) {
      rig.slot.spin(true);
      ASSERT_TRUE(rig.runUntil([&] { return !rig.reel(0).stepping(); }, 5.0));
    }
    rig.slot.spinWaitForResult(false);
    EXPECT_FALSE(rig.slot.waitingForResult());
    // The refused request left the machine at rest, so a free spin is started to show whether a
    // wait lingers.
    if (!running) rig.slot.spin(true);
    // A leftover wait would keep the reels turning, as in
    // AwaitedResultKeepsTheReelsSpinningUntilSupplied, so coming to rest within the limit is the
    // proof.
    ASSERT_TRUE(rig.runToRest(5.0)) << "nothing waits for a result";
    ASSERT_NE(rig.slot.shownOutcome(), nullptr);
    for (int r = 0; r < 3; ++r) {
      EXPECT_EQ(rig.slot.shownOutcome()->grid[static_cast<std::size_t>(r)], window(rig, rig.reel(r))) << "reel " << r;
    }
  }
}

}  // namespace
}  // namespace slots
