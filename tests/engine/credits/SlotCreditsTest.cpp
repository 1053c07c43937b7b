// The wallet and betting: taking bets, paying wins and bonuses into the balance (counted into its
// readout by the machine's count-up), cycling the bet and the lines.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "support/SpinRig.h"
#include "engine/display/SlotWins.h"
#include "platform/services/Log.h"
#include "platform/services/MemoryPreferenceStore.h"

namespace slots {
namespace {

using rig::EventTape;
using rig::Rig;
using rig::simpleMachine;

// The cast is unchecked, so it holds only while the rig's stage runs on the in-memory store. That
// store's flush count and unflushed flag show when values are saved, not just what they are.
platform::MemoryPreferenceStore& prefsOf(Rig& r) {
  return static_cast<platform::MemoryPreferenceStore&>(*r.stage.services().prefs);
}

// Takes the simple machine and replaces its bets and paylines. The list of bets needs at least one
// entry, because the starting bet is read from element 0.
MachineDefinition bettingMachine(TemplateCatalogue& catalogue, std::vector<BetOption> bets, int lines = 1) {
  MachineDefinition m = simpleMachine(catalogue, 3, 3);
  m.slot.betsPerLine = std::move(bets);
  // The paylines all run along the same row, as the tests using them depend on how many there are
  // and not on where they lie.
  m.slot.lines.assign(static_cast<std::size_t>(lines), Payline{{2, 2, 2}});
  // Keeps the value in step with index 0. A test that starts on another option sets
  // betPerLineDefaultIndex as well: with index 1 and bets of 1 and 2, the wallet comes up with 2
  // despite the 1 written here.
  m.credits.betPerLine = m.slot.betsPerLine[0].value;
  return m;
}

TEST(SlotCredits, CountOffLastsTheAmountsClampedDuration) {
  struct Case {
    bool bonus;
    int amount;
    double seconds;
  };
  // In each group the middle amount falls inside the range and the outer two are held at its ends.
  // The figures fit 1/20 s per credit won and 1/2000 s per bonus credit, kept between 2 and 3 s:
  // 50 won gives 2.5 s, 10 would give 0.5 s and becomes 2, 1000 would give 50 s and becomes 3.
  const std::vector<Case> cases{{false, 10, 2.0},  {false, 50, 2.5},   {false, 1000, 3.0},
                                {true, 1000, 2.0}, {true, 5000, 2.5}, {true, 10000, 3.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << (c.bonus ? "bonus " : "win ") << c.amount);
    TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
    MachineDefinition m = simpleMachine(catalogue, 3, 3);
    m.credits.credits = 100;
    Rig rig(m);
    // -1 stands for "not ended yet". Either handler replaces it with the stage's time, and the
    // wait further down stops at the first value that is not negative.
    double endedAt = -1;
    auto win = platform::connect(rig.slot.signals().OnCompletedCreditCountOff, [&](int) { endedAt = rig.stage.time(); });
    auto bonus =
        platform::connect(rig.slot.signals().OnCompletedBonusCreditCountOff, [&] { endedAt = rig.stage.time(); });
    const double start = rig.stage.time();
    if (c.bonus) {
      // Passing true makes the bonus count towards totalOut, which the end of the case relies on.
      // With false, as in NewWinCompletesTheRunningCountOff, that total stays as it was.
      rig.slot.awardBonus(c.amount, true);
    } else {
      rig.slot.awardWin(c.amount);
    }
    EXPECT_EQ(rig.countUp().queue(), c.amount);
    EXPECT_EQ(rig.slot.creditsReadout(), 100);
    EXPECT_EQ(rig.credits.totalCredits(), 100 + c.amount) << "the wallet holds it at once";
    rig.stage.runFor(c.seconds / 2, rig::kDt);
    // Half the amount is due at half time, give or take a tenth of it plus one: for a win of 50
    // that is 25 within 6.
    EXPECT_NEAR(rig.countUp().counted(), c.amount / 2, c.amount / 10 + 1) << "the readout climbs";
    EXPECT_EQ(rig.slot.creditsReadout(), 100 + rig.countUp().counted());
    ASSERT_TRUE(rig.runUntil([&] { return endedAt >= 0; }, 5.0));
    // The end is noticed on a frame, not between two, hence the slack of one and a half frames.
    EXPECT_NEAR(endedAt - start, c.seconds, 1.5 * rig::kDt);
    EXPECT_EQ(rig.slot.creditsReadout(), 100 + c.amount);
    EXPECT_EQ(rig.countUp().queue(), 0);
    EXPECT_EQ(rig.countUp().counted(), 0);
    EXPECT_EQ(rig.credits.totalOut, c.amount);
    EXPECT_EQ(rig.credits.lastWin, c.bonus ? 0 : c.amount) << "a bonus is no win";
  }
}

// The wallet starts at 0, so the bet of 25 can be paid only out of the 50 still being counted. The
// spin finishes the count-off, then takes the bet: 0 + 50 - 25 leaves 25.
TEST(SlotCredits, ABetTakenDuringACountOffFinishesItFirst) {
  TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
  Rig rig(bettingMachine(catalogue, {BetOption{25, true}}));
  rig.slot.awardWin(50);
  // Attached after the win, so the tape opens with what the spin causes and not with the start of
  // the count-off.
  EventTape tape(rig.slot);
  ASSERT_TRUE(rig.credits.canPlaceBet());
  rig.slot.spin(false);
  ASSERT_GE(tape.lines.size(), 2u);
  EXPECT_EQ(tape.lines[0], "OnCompletedCreditCountOff 50");
  EXPECT_EQ(tape.lines[1], "OnSpinBegin none");
  EXPECT_EQ(rig.credits.credits, 25);
  EXPECT_EQ(rig.countUp().queue(), 0);
  EXPECT_EQ(rig.credits.totalIn, 25);
  // Running on to rest gives the old count-off the time in which it could raise its end event a
  // second time.
  ASSERT_TRUE(rig.runToRest());
  EXPECT_EQ(tape.only({"OnCompletedCreditCountOff"}).size(), 1u) << "the finished count-off does not end again";
}

TEST(SlotCredits, ShortBetChangesNothing) {
  TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
  MachineDefinition m = bettingMachine(catalogue, {BetOption{25, true}});
  // One credit below the bet, the nearest balance that has to be refused.
  m.credits.credits = 24;
  Rig rig(m);
  // Read once the machine is built, so that a flush made while building it cannot be mistaken for
  // one made by the refused bet.
  const int flushes = prefsOf(rig).flushCount();
  EXPECT_FALSE(rig.credits.canPlaceBet());
  EXPECT_FALSE(rig.credits.placeBet());
  EXPECT_EQ(rig.credits.credits, 24);
  EXPECT_EQ(rig.credits.totalIn, 0);
  EXPECT_EQ(prefsOf(rig).flushCount(), flushes);
}

// Money at the ends of an int: bets and totals are worked out in 64 bits, and what is stored
// as an int stops at its top.
TEST(SlotCredits, AmountsPastAnIntNeitherWrapNorStopShort) {
  TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
  {
    SCOPED_TRACE("a bet of 1.5 x 10^9 on 2 lines with 100 credits");
    // 2 x 1.5 x 10^9 is 3 x 10^9, above the int limit of 2,147,483,647. Wrapped to 32 bits it
    // would be -1,294,967,296, a "bet" that 100 credits would seem to cover.
    MachineDefinition m = bettingMachine(catalogue, {BetOption{1'500'000'000, true}}, 2);
    m.credits.linesPlayed = 2;
    m.credits.credits = 100;
    Rig rig(m);
    EXPECT_EQ(rig.credits.totalBet(), 3'000'000'000);
    EXPECT_FALSE(rig.credits.canPlaceBet());
    EXPECT_FALSE(rig.credits.placeBet());
    EXPECT_EQ(rig.credits.credits, 100);
  }
  {
    SCOPED_TRACE("the running totals pass 2^31 - 1");
    MachineDefinition m = bettingMachine(catalogue, {BetOption{25, true}});
    m.credits.credits = 100;
    Rig rig(m);
    // Both totals start at the top of an int, so the very next bet and win have to cross it.
    rig.credits.totalIn = rig.credits.totalOut = INT_MAX;
    ASSERT_TRUE(rig.credits.placeBet());
    rig.slot.awardWin(40);
    EXPECT_EQ(rig.credits.totalIn, std::int64_t{INT_MAX} + 25);
    EXPECT_EQ(rig.credits.totalOut, std::int64_t{INT_MAX} + 40);
  }
  {
    SCOPED_TRACE("a win of 4 x 10^9");
    MachineDefinition m = simpleMachine(catalogue, 3, 3);
    m.credits.credits = 100;
    Rig rig(m);
    // The queue is capped at 2,147,483,647 and the balance ends at that same top, so the 100
    // credits held before the win do not push it any further.
    rig.slot.awardWin(4'000'000'000);
    EXPECT_EQ(rig.countUp().queue(), INT_MAX);
    EXPECT_EQ(rig.slot.creditsReadout(), 100);
    ASSERT_TRUE(rig.runUntil([&] { return rig.countUp().queue() == 0; }, 3.5));
    EXPECT_EQ(rig.credits.credits, INT_MAX);
    EXPECT_EQ(rig.slot.creditsReadout(), INT_MAX);
  }
}

TEST(SlotCredits, NewWinCompletesTheRunningCountOff) {
  TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
  Rig rig(simpleMachine(catalogue, 3, 3));
  rig.slot.awardWin(40);
  // Half a second is well inside the shortest count-off of 2 s, so the 40 are still being counted
  // when the bonus arrives.
  rig.stage.runFor(0.5, rig::kDt);
  EventTape tape(rig.slot);
  rig.slot.awardBonus(7, false);
  EXPECT_EQ(tape.lines, (std::vector<std::string>{"OnCompletedCreditCountOff 40", "OnBeginCreditBonusCountOff 7"}));
  EXPECT_EQ(rig.credits.credits, 47);
  // The balance already holds the bonus but the readout does not: 47 less the 7 still queued is
  // 40.
  EXPECT_EQ(rig.slot.creditsReadout(), 40);
  EXPECT_EQ(rig.countUp().queue(), 7);
  EXPECT_EQ(rig.credits.lastWin, 40);
  EXPECT_EQ(rig.credits.totalOut, 40) << "the bonus was not counted as paid out";
}

TEST(SlotCredits, BetCyclesThroughTheAllowedBetsBothWays) {
  TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
  MachineDefinition m = bettingMachine(
      catalogue, {BetOption{1, true}, BetOption{2, true}, BetOption{5, false}, BetOption{10, true}});
  m.credits.betPerLineDefaultIndex = 1;
  Rig rig(m);
  ASSERT_EQ(rig.credits.betPerLine, 2);
  struct Step {
    bool up;
    int bet;
  };
  // Starting from 2, up skips the disabled 5 to reach 10, and up again wraps to 1. Down wraps back
  // to 10, skips 5 to reach 2, then goes to 1, and the last step up returns to 2.
  for (const Step& s : std::vector<Step>{{true, 10}, {true, 1}, {false, 10}, {false, 2}, {false, 1}, {true, 2}}) {
    EventTape tape(rig.slot);
    if (s.up) {
      rig.slot.incBetPerLine();
    } else {
      rig.slot.decBetPerLine();
    }
    EXPECT_EQ(rig.credits.betPerLine, s.bet);
    // The index and the value are stored separately and have to move together.
    EXPECT_EQ(rig.slot.definition().betsPerLine[static_cast<std::size_t>(rig.credits.betPerLineIndex)].value, s.bet);
    EXPECT_EQ(tape.lines, (std::vector<std::string>{
                              (s.up ? "OnIncrementBetPerLine " : "OnDecrementBetPerLine ") + std::to_string(s.bet)}));
  }
}

TEST(SlotCredits, LinesCycleThroughOneToTheNumberOfLines) {
  TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
  MachineDefinition m = bettingMachine(catalogue, {BetOption{1, true}}, 20);
  m.credits.linesPlayed = 20;
  Rig rig(m);
  EventTape tape(rig.slot);
  // Up from the top wraps to 1 and down from 1 wraps to the top, so the cycle does not pass
  // through 0 lines.
  rig.slot.incLinesPlayed();
  EXPECT_EQ(rig.credits.linesPlayed, 1);
  rig.slot.decLinesPlayed();
  EXPECT_EQ(rig.credits.linesPlayed, 20);
  rig.slot.decLinesPlayed();
  EXPECT_EQ(rig.credits.linesPlayed, 19);
  EXPECT_EQ(tape.lines, (std::vector<std::string>{"OnIncrementLinesPlayed 1", "OnDecrementLinesPlayed 20",
                                                  "OnDecrementLinesPlayed 19"}));
}

TEST(SlotCredits, ChangesDuringTheWinDisplayEndItAndDuringASpinAreRefused) {
  TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
  MachineDefinition m = bettingMachine(catalogue, {BetOption{1, true}, BetOption{2, true}}, 3);
  m.credits.credits = 100;
  Rig rig(m);
  SlotWins& wins = *rig.slot.refs().wins;
  // Only its address matters: it shows whether the display kept its current win or dropped it.
  const SpinWin shownWin;

  // The bet: the display stops cycling but keeps what it shows.
  rig.slot.setState(SlotState::playingwins);
  wins.currentWin = &shownWin;
  EventTape tape(rig.slot);
  // The state change comes before the bet event, so a listener to the bet event is told only after
  // the machine has gone back to ready.
  rig.slot.incBetPerLine();
  EXPECT_EQ(tape.lines, (std::vector<std::string>{"OnSlotStateChangeFrom playingwins", "OnSlotStateChangeTo ready",
                                                  "OnIncrementBetPerLine 2"}));
  EXPECT_EQ(wins.currentWin, &shownWin);

  // The lines: the display is reset as well.
  rig.slot.setState(SlotState::playingwins);
  tape.clear();
  rig.slot.incLinesPlayed();
  EXPECT_EQ(tape.lines, (std::vector<std::string>{"OnSlotStateChangeFrom playingwins", "OnSlotStateChangeTo ready",
                                                  "OnIncrementLinesPlayed 2"}));
  EXPECT_EQ(wins.currentWin, nullptr);

  // During a spin nothing changes, but the values are still saved.
  rig.slot.spin(false);
  tape.clear();
  const int flushes = prefsOf(rig).flushCount();
  rig.slot.incBetPerLine();
  rig.slot.decBetPerLine();
  rig.slot.incLinesPlayed();
  rig.slot.decLinesPlayed();
  EXPECT_TRUE(tape.lines.empty());
  EXPECT_EQ(rig.credits.betPerLine, 2);
  EXPECT_EQ(rig.credits.linesPlayed, 2);
  // One flush for each of the four refused calls.
  EXPECT_EQ(prefsOf(rig).flushCount(), flushes + 4);
}

TEST(SlotCredits, WithNoAllowedBetTheBetStaysAndSaysWhy) {
  TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
  Rig rig(bettingMachine(catalogue, {BetOption{1, false}, BetOption{2, false}}));
  platform::log::Capture log;
  EventTape tape(rig.slot);
  // With both options disabled, the search for the next allowed bet must still come to an end, in
  // either direction and for the maximum, and leave the value and the index alone.
  rig.slot.incBetPerLine();
  rig.slot.decBetPerLine();
  rig.credits.betMaxPerLine();
  EXPECT_EQ(rig.credits.betPerLine, 1);
  EXPECT_EQ(rig.credits.betPerLineIndex, 0);
  EXPECT_TRUE(tape.lines.empty());
  EXPECT_TRUE(log.contains("No bet per line is allowed"));
}

TEST(SlotCredits, MaximumBetTakesTheFirstOfTheHighestAllowedQuietly) {
  TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
  Rig rig(bettingMachine(
      catalogue, {BetOption{1, true}, BetOption{10, true}, BetOption{10, true}, BetOption{20, false}}));
  const int flushes = prefsOf(rig).flushCount();
  EventTape tape(rig.slot);
  // The 20 is disabled, which leaves the two tens at index 1 and 2; the tie goes to the lower
  // index. Unlike incBetPerLine, this call neither raises an event nor flushes.
  rig.credits.betMaxPerLine();
  EXPECT_EQ(rig.credits.betPerLineIndex, 1);
  EXPECT_EQ(rig.credits.betPerLine, 10);
  EXPECT_TRUE(tape.lines.empty());
  EXPECT_EQ(prefsOf(rig).flushCount(), flushes);
}

TEST(SlotCredits, EnablingAndDisablingBetsIsStoredAndBadIndexesAreRefused) {
  TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
  MachineDefinition m = bettingMachine(catalogue, {BetOption{1, true}, BetOption{2, true}});
  m.name = "Sunport";
  Rig rig(m);
  rig.credits.disableBet(1);
  EXPECT_FALSE(rig.credits.betAllowed(1));
  // The key is the machine's name, "_betsPerLine" and the index. The default of -1 tells a missing
  // entry from a stored 0.
  EXPECT_EQ(prefsOf(rig).getInt("Sunport_betsPerLine1", -1), 0);
  EXPECT_FALSE(prefsOf(rig).hasUnflushedChanges());
  rig.credits.enableBet(1);
  EXPECT_EQ(prefsOf(rig).getInt("Sunport_betsPerLine1", -1), 1);
  EXPECT_EQ(rig.credits.betPerLine, 1) << "the current bet is not changed";

  platform::log::Capture log;
  // With two bets the valid indexes are 0 and 1, so 2 is the first one past the end and -1 the
  // first one below the start.
  rig.credits.enableBet(2);
  rig.credits.disableBet(-1);
  EXPECT_TRUE(log.contains("There is no bet per line 2; the machine has 2."));
  EXPECT_TRUE(log.contains("There is no bet per line -1"));
}

}  // namespace
}  // namespace slots
