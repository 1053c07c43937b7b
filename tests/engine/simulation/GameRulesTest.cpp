// The game's rules in the fast simulator, on machines whose grid follows from the rules alone:
// only the best set of a line is paid and recorded, scatter sets stay off the lines and pay from
// 3, a count past the pay table ends the scatter evaluation, and a column fills from the bottom
// with a lower linked part forcing its link into the cell above, across spins.
#include <gtest/gtest.h>

#include "engine/simulation/FastSimulator.h"
#include "tests/engine/simulation/SimulatorMachines.h"

namespace slots {
namespace {

using simtest::addLine;
using simtest::addSet;
using simtest::fixedColumns;

SimulationResult play(SlotConfig c, SimulationRules rules, std::int64_t spins) {
  simtest::withTemplates(c);
  SimulationSettings s;
  s.rules = rules;
  s.spins = spins;
  s.linesPlayed = static_cast<int>(c.lines.size());
  s.seed = 1;
  s.threads = 1;
  return FastSimulator::run(c, s);
}

std::int64_t occurrences(const SimulationResult& r, const std::string& key) {
  const ResultCount* row = r.resultCounts.find(key);
  return row ? row->occurenceCount : 0;
}

TEST(GameRules, OnlyTheBestSetOfALineIsRecordedAndScatterSetsStayOff) {
  // Reels A A A B C: AB runs 4 paying 10, A runs 3 paying 50, the scatter set on A runs 3 too.
  SlotConfig c = fixedColumns({0, 0, 0, 1, 2}, 3);
  addSet(c, "AB", {0, 1}, {0, 0, 0, 10, 0});
  addSet(c, "A", {0}, {0, 0, 50, 0, 0});
  addSet(c, "Lucky", {0}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, SetsType::scatter);
  addLine(c, {1, 1, 1, 1, 1});
  const SimulationResult game = play(c, SimulationRules::game, 5);
  EXPECT_EQ(game.totalwon, 5 * 10);
  EXPECT_EQ(occurrences(game, "AB:4"), 5);
  EXPECT_EQ(occurrences(game, "A:3"), 0);
  // The scatter set counts its 3 visible cells, pays 0 for them and is recorded as a trigger.
  EXPECT_EQ(occurrences(game, "Lucky:3"), 5);
  EXPECT_EQ(game.resultCounts.find("Lucky:3")->winTotal, 0);

  const SimulationResult reference = play(c, SimulationRules::reference, 5);
  EXPECT_EQ(reference.totalwon, 5 * 10);
  EXPECT_EQ(occurrences(reference, "A:3"), 5);
  EXPECT_EQ(occurrences(reference, "Lucky:3"), 0);  // paying nothing, not recorded
}

TEST(GameRules, ScattersPayFromThreeAndACountPastTheTableEndsTheEvaluation) {
  struct Case {
    const char* what;
    std::vector<int> columns;  // symbol 0 is the scatter of both sets
    std::int64_t won;          // per spin
    std::int64_t stops;        // per spin
  };
  for (const Case& k : {Case{"two visible pay nothing", {0, 0, 1, 1, 1}, 0, 0},
                        Case{"three visible pay both sets", {0, 0, 0, 1, 1}, 4 + 6, 0},
                        Case{"four end the evaluation before the second set", {0, 0, 0, 0, 1}, 0, 1}}) {
    SlotConfig c = fixedColumns(k.columns, 2);
    addSet(c, "Short", {0}, {1, 2, 4}, SetsType::scatter);
    addSet(c, "Long", {0}, {1, 2, 6, 8, 10}, SetsType::scatter);
    addLine(c, {1, 1, 1, 1, 1});
    const SimulationResult r = play(c, SimulationRules::game, 3);
    EXPECT_EQ(r.totalwon, 3 * k.won) << k.what;
    EXPECT_EQ(r.scatterStops, 3 * k.stops) << k.what;
    EXPECT_EQ(occurrences(r, "Long:4"), 0) << k.what;
  }
}

TEST(GameRules, ALowerLinkedPartForcesItsLinkIntoTheCellAboveAcrossSpins) {
  // Only the bottom part (0) can be drawn; its top (1) is forced above it. The first cell of a
  // reel follows symbol 0, so it is a top: the reels are built T B T bottom-up, and the spins
  // show B T B, then T B T, and so on.
  SlotConfig c = fixedColumns({0, 0, 0}, 2);
  for (auto& f : c.reelFrequencies) f.freq = {1, 1, 1};
  c.symbolFrequencies = {1, 0};
  c.symbolInfo[0].perReelFrequency = c.symbolInfo[1].perReelFrequency = false;
  c.symbolInfo[0].linked = c.symbolInfo[1].linked = true;
  c.symbolInfo[0].linkPosition = LinkPosition::Bottom;
  c.symbolInfo[0].link = 1;
  c.symbolInfo[1].linkPosition = LinkPosition::Top;
  addSet(c, "Top", {1}, {0, 0, 10});
  addSet(c, "Bottom", {0}, {0, 0, 1});
  addLine(c, {1, 1, 1});
  const SimulationResult game = play(c, SimulationRules::game, 10);
  EXPECT_EQ(occurrences(game, "Top:3"), 5);
  EXPECT_EQ(occurrences(game, "Bottom:3"), 5);
  EXPECT_EQ(game.totalwon, 5 * 10 + 5 * 1);
  // The reference places a bottom alone in every cell.
  const SimulationResult reference = play(c, SimulationRules::reference, 10);
  EXPECT_EQ(occurrences(reference, "Bottom:3"), 10);
  EXPECT_EQ(reference.totalwon, 10);
}

}  // namespace
}  // namespace slots
