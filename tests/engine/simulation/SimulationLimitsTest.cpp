// The limits a simulated run is checked against before its first spin: each broken setting or
// configuration is refused with a message that names it, and the machines that fit pass.
#include <gtest/gtest.h>

#include <functional>

#include "engine/simulation/SimulationLimits.h"
#include "tests/engine/simulation/SimulatorMachines.h"

namespace slots {
namespace {

// 5 reels of 5 rows (3 visible), a wild and a scatter under limits, one 5-reel line.
SlotConfig sound() {
  // Every case starts from this configuration, so it has to pass the check unchanged; a case then
  // breaks one thing and the expected message can come from that alone.
  SlotConfig c;
  c.numberOfReels = 5;
  c.reelHeight = 5;
  c.symbolFrequencies = {10, 8, 2, 3};
  c.symbolInfo.resize(4);
  c.symbolInfo[2].isWild = true;
  c.symbolInfo[3].clampPerReel = 1;
  // Total limit of 3 matches the three pays of the Star set below; raising one without the other
  // makes the table too short under the reference rules.
  c.symbolInfo[3].clampTotal = 3;
  // Two entries make 0 and 1 the valid bet indexes, and the bet of 2 is what lets a large pay
  // overflow in PayPastAnInt.
  c.betsPerLine = {{1, true}, {2, true}};
  // Entry n - 1 is the pay for a run of n, so a run of 3 pays 5 here, and five entries cover a run
  // across all 5 reels.
  simtest::addSet(c, "A", {0}, {0, 0, 5, 10, 20});
  simtest::addSet(c, "B", {1}, {0, 0, 4, 8, 16});
  simtest::addSet(c, "Star", {3}, {0, 0, 9}, SetsType::scatter, false);
  simtest::addLine(c, {2, 2, 2, 2, 2});
  simtest::addLine(c, {1, 2, 3, 2, 1});
  return c;
}

using simtest::withTemplates;

// One change to the sound machine and the outcome expected of the check. The change may edit the
// configuration, the settings or both.
struct LimitCase {
  const char* name;
  SimulationRules rules;
  std::function<void(SlotConfig&, SimulationSettings&)> change;
  const char* problem;  // a part of the first message expected; nullptr: the run can go
  // Compared exactly, so a change that sets off a second, unintended message fails the case. Not
  // read when problem is nullptr.
  std::size_t count = 1;  // messages expected
};
// Found by GoogleTest through argument-dependent lookup, so a failing case is printed by its name
// rather than as raw bytes.
void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }

class SimulationLimitsCase : public ::testing::TestWithParam<LimitCase> {};

TEST_P(SimulationLimitsCase, Check) {
  // Built anew for each case, so no change carries over to another.
  SlotConfig c = sound();
  SimulationSettings s;
  s.rules = GetParam().rules;
  s.spins = 100;
  s.linesPlayed = 2;
  // Runs after the defaults above so that a case can override them, such as spins or linesPlayed.
  GetParam().change(c, s);
  const auto problems = SimulationLimits::check(c, s);
  if (!GetParam().problem) {
    // The streamed message is evaluated on failure alone, so front() is not called on an empty
    // list.
    EXPECT_TRUE(problems.empty()) << problems.front();
    return;
  }
  // ASSERT rather than EXPECT: it leaves the test on a wrong count, before problems[0] could index
  // an empty list.
  ASSERT_EQ(problems.size(), GetParam().count) << SimulationLimits::describe(problems);
  EXPECT_NE(problems[0].find(GetParam().problem), std::string::npos) << problems[0];
}

using R = SimulationRules;
using C = SlotConfig&;
using S = SimulationSettings&;

INSTANTIATE_TEST_SUITE_P(
    , SimulationLimitsCase,
    ::testing::Values(
        LimitCase{"Sound", R::reference, [](C, S) {}, nullptr},
        LimitCase{"SoundUnderGameRules", R::game, [](C c, S) { withTemplates(c); }, nullptr},
        LimitCase{"GameRulesNeedEveryTemplate", R::game, [](C c, S) {
                    // Templates are filled in for all symbols first, so that the one removed next
                    // is the sole cause of a message.
                    withTemplates(c);
                    c.symbolPrefabs[2] = nullptr;
                  }, "symbol 2 has no template"},
        LimitCase{"NoSpins", R::reference, [](C, S s) { s.spins = 0; }, "at least 1 spin"},
        LimitCase{"BetIndexPastTheList", R::reference, [](C, S s) { s.betIndex = 2; },
                  "bet index 2 is outside betsPerLine, which has 2 entries"},
        LimitCase{"NegativeBetIndex", R::reference, [](C, S s) { s.betIndex = -1; }, "bet index -1"},
        LimitCase{"ZeroBet", R::reference, [](C c, S) { c.betsPerLine[0].value = 0; }, "at least 1 credit"},
        LimitCase{"NoLinesPlayed", R::reference, [](C, S s) { s.linesPlayed = 0; }, "between 1 and the number of paylines (2)"},
        LimitCase{"MoreLinesThanDefined", R::reference, [](C, S s) { s.linesPlayed = 3; }, "asked for 3"},
        LimitCase{"LineOffTheReel", R::reference, [](C c, S) { c.lines[1].positions[3] = 5; },
                  "payline 2 has row 5 on reel 4, outside the reel's rows 0 to 4"},
        LimitCase{"UnplayedLineIsNotRead", R::reference, [](C c, S s) {
                    // Row 9 is off the 5-row reel, but with one line played only lines[0] counts.
                    c.lines[1].positions[3] = 9;
                    s.linesPlayed = 1;
                  }, nullptr},
        LimitCase{"LineLongerThanTheReels", R::reference, [](C c, S) { c.lines[0].positions.push_back(2); },
                  "crosses 6 reels but the machine has 5"},
        LimitCase{"ShortNormalTable", R::reference, [](C c, S) { c.setPays[1].pays.resize(4); },
                  "set 1 (B) has 4 pays but a payline can give it a run of 5"},
        LimitCase{"ShortTableOfASetNothingReaches", R::reference, [](C c, S) {
                    // Two pays would be too few for a run of 5, but with weight 0 symbol 1 never
                    // lands, and with wilds barred nothing else can extend the set.
                    c.setPays[1].pays.resize(2);
                    c.symbolFrequencies[1] = 0;
                    c.symbolSets[1].allowWilds = false;
                  }, nullptr},
        // The scatter's total limit of 3 bounds its visible count, and its line run while wilds
        // cannot join it.
        LimitCase{"ScatterWithWildsRunsPastItsTableOnLines", R::reference, [](C c, S) { c.symbolSets[2].allowWilds = true; },
                  "a payline can give it a run of 5 (scatter sets are paid along the lines too)"},
        LimitCase{"ScatterVisiblePastItsTable", R::reference, [](C c, S) {
                    // Two a reel over 5 reels gives the 10 in the message, once the total limit is
                    // lifted by 0. The table grows to 5 pays so that a line run of 5 fits and only
                    // the visible count is refused.
                    c.symbolInfo[3].clampPerReel = 2;
                    c.symbolInfo[3].clampTotal = 0;
                    c.setPays[2].pays.resize(5);
                  }, "up to 10 of its symbols can be visible at once"},
        LimitCase{"GameRulesStopAtTheScatterTableThemselves", R::game, [](C c, S) {
                    // With both limits off, far more than 3 Stars can be visible, yet this passes:
                    // under the game's rules a count past the table ends the scatter evaluation
                    // instead of reading beyond it.
                    withTemplates(c);
                    c.symbolInfo[3].clampTotal = 0;
                    c.symbolInfo[3].clampPerReel = 0;
                  }, nullptr},
        LimitCase{"FewerTablesThanSets", R::reference, [](C c, S) { c.setPays.pop_back(); }, "2 pay tables (setPays) for 3"},
        LimitCase{"FewerNamesThanSets", R::reference, [](C c, S) { c.symbolSetNames.pop_back(); }, "2 names"},
        LimitCase{"PayPastAnInt", R::reference, [](C c, S s) {
                    // At bet index 1 the bet is 2, so the pay would be 4,000,000,000, above the
                    // 2,147,483,647 a 32-bit int holds. At bet 1 it would still fit.
                    c.setPays[0].pays[4] = 2000000000;
                    s.betIndex = 1;
                  }, "more than a pay can hold"},
        LimitCase{"NoSymbols", R::reference, [](C c, S) { c.symbolFrequencies.clear(); }, "no symbols"},
        LimitCase{"NegativeWeight", R::reference, [](C c, S) { c.symbolFrequencies[1] = -2; }, "negative weight -2"},
        LimitCase{"PerReelWeightsMissing", R::reference, [](C c, S) {
                    // reelFrequencies is indexed by symbol, then by reel: symbol 1 needs entry 1
                    // to exist, and that entry has 3 weights for 5 reels.
                    c.symbolInfo[1].perReelFrequency = true;
                    c.reelFrequencies.resize(2);
                    c.reelFrequencies[1].freq = {1, 1, 1};
                  }, "has 3 of the 5 needed"},
        LimitCase{"NothingDrawableOnAReel", R::reference, [](C c, S) {
                    // All four symbols take per-reel weights, each with 0 at index 3. Messages
                    // count reels from 1, hence reel 4.
                    for (int s = 0; s < 4; ++s) {
                      c.symbolInfo[s].perReelFrequency = true;
                      c.reelFrequencies.push_back(PerReelWeights(5));
                      c.reelFrequencies.back().freq[3] = 0;
                    }
                  }, "no symbol can ever be drawn on reel 4"},
        LimitCase{"LimitsLeaveACellEmpty", R::reference, [](C c, S) {
                    // Only symbol 3 can be drawn, and at most 2 of it fit on a reel of 5 rows.
                    // Each of the 5 reels falls short, giving 5 messages.
                    c.symbolFrequencies = {0, 0, 0, 3};
                    c.symbolInfo[3].clampPerReel = 2;
                  }, "reel 1 has 5 rows but the limits", 5},
        // Per reel 3 + 2 cells; the total limit of 4 may be used up on reel 1, leaving reel 2 short.
        LimitCase{"TotalLimitUsedUpByEarlierReels", R::reference, [](C c, S) {
                    // Reel 1 can be filled, 3 + 2 = 5. If it takes 3 of symbol 0, one is left for
                    // reel 2, which reaches 1 + 2 = 3 of 5 rows. Reels 2 to 5 are each reported,
                    // hence 4 messages.
                    c.symbolFrequencies = {4, 4, 0, 0};
                    c.symbolInfo[0].clampPerReel = 3;
                    c.symbolInfo[0].clampTotal = 4;
                    c.symbolInfo[1].clampPerReel = 2;
                  }, "reel 2 has 5 rows but the limits", 4},
        LimitCase{"GameLinkToNoSymbol", R::game, [](C c, S) {
                    withTemplates(c);
                    // Symbols run from 0 to 3, so link 4 is one past the last. The game's rules
                    // force the link into the cell above a bottom part, so it must name a real
                    // symbol.
                    c.symbolInfo[1].linked = true;
                    c.symbolInfo[1].linkPosition = LinkPosition::Bottom;
                    c.symbolInfo[1].link = 4;
                  }, "whose link 4 names no symbol"},
        LimitCase{"ReferenceIgnoresLinks", R::reference, [](C c, S) {
                    // The same broken link as in the case before, accepted here because the
                    // reference rules place a bottom part alone and do not follow its link.
                    c.symbolInfo[1].linked = true;
                    c.symbolInfo[1].linkPosition = LinkPosition::Bottom;
                    c.symbolInfo[1].link = 4;
                  }, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace slots
