// The reference return simulator against results worked out by hand on machines whose grid is
// fixed (each reel shows one symbol), and its draw against the twister's own sequence.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "engine/random/MersenneTwister.h"
#include "engine/random/RNGManager.h"
#include "engine/simulation/ReferenceSimulator.h"
#include "platform/GameObject.h"
#include "platform/Stage.h"
#include "tests/engine/simulation/SimulatorMachines.h"

namespace slots {
namespace {

using simtest::addLine;
using simtest::addSet;
using simtest::fixedColumns;

std::int64_t run(ReferenceSimulator& editor, SlotConfig& config, std::int64_t spins, int lines, int betIndex = 0) {
  editor.slot = &config;
  editor.linesPlayedEditor = lines;
  editor.betPerLineEditor = betIndex;
  return editor.calculateReturnForEditor(spins);
}

std::vector<std::string> rowKeys(const ResultCountMap& rows) {
  std::vector<std::string> keys;
  for (const auto& [k, row] : rows) keys.push_back(k);
  return keys;
}

TEST(ReferenceSimulator, LosingSpinIsOneLossRowPerSpinNotPerLine) {
  SlotConfig c = fixedColumns({0, 1, 0}, 2);  // A B A: the run of A stops at reel 1
  addSet(c, "A", {0}, {0, 0, 10});
  addLine(c, {1, 1, 1});
  addLine(c, {0, 0, 0});
  ReferenceSimulator editor;
  EXPECT_EQ(run(editor, c, 10, 2), 0);
  ASSERT_EQ(rowKeys(editor.resultCounts), std::vector<std::string>{"Loss:0"});
  const ResultCount& loss = *editor.resultCounts.find("Loss:0");
  EXPECT_EQ(loss.name, "Loss");
  EXPECT_EQ(loss.occurenceCount, 10);
  EXPECT_EQ(loss.net, -1);
  EXPECT_EQ(loss.matches, 0);
  EXPECT_EQ(loss.winTotal, 0);
  EXPECT_EQ(editor.totalbet, 20);
  EXPECT_EQ(editor.itterationsCount, 10);
  // 10 losses over 20 line plays: mean -0.5, and each loss is 0.5 from it.
  EXPECT_DOUBLE_EQ(loss.probability, 0.5);
  EXPECT_DOUBLE_EQ(loss.EV, -0.5);
  EXPECT_DOUBLE_EQ(loss.AD, -0.5);
  EXPECT_DOUBLE_EQ(loss.CxF, 0.125);
  EXPECT_DOUBLE_EQ(editor.netPayi, -10.0);
  EXPECT_DOUBLE_EQ(editor.variance, 0.125);
  EXPECT_DOUBLE_EQ(editor.standardDeviation, std::sqrt(0.125));
  EXPECT_DOUBLE_EQ(editor.volitility, 1.65 * std::sqrt(0.125));
}

// Reels A A A B C on one line: set AB = {A, B} runs 4 and pays 10 for it, set A runs 3 and pays
// 50. Both are recorded; the line pays by the choice rule, which depends on the order of sets.
struct TwoSetsCase {
  const char* name;
  bool abFirst;
  int spinPay;  // at bet 2
};
void PrintTo(const TwoSetsCase& c, std::ostream* os) { *os << c.name; }

class TwoSetsOnOneLine : public ::testing::TestWithParam<TwoSetsCase> {};

TEST_P(TwoSetsOnOneLine, BothRecordedOnlyTheChosenPaid) {
  SlotConfig c = fixedColumns({0, 0, 0, 1, 2}, 3);
  c.betsPerLine = {{1, true}, {2, true}};
  if (GetParam().abFirst) {
    addSet(c, "AB", {0, 1}, {0, 0, 0, 10, 0});
    addSet(c, "A", {0}, {0, 0, 50, 0, 0});
  } else {
    addSet(c, "A", {0}, {0, 0, 50, 0, 0});
    addSet(c, "AB", {0, 1}, {0, 0, 0, 10, 0});
  }
  addLine(c, {1, 1, 1, 1, 1});
  ReferenceSimulator editor;
  EXPECT_EQ(run(editor, c, 4, 1, 1), 4 * GetParam().spinPay);
  EXPECT_EQ(editor.totalbet, 8);
  // The most paying row comes first, whichever set was recorded first.
  ASSERT_EQ(rowKeys(editor.resultCounts), (std::vector<std::string>{"A:3", "AB:4"}));
  const ResultCount& a = *editor.resultCounts.find("A:3");
  const ResultCount& ab = *editor.resultCounts.find("AB:4");
  EXPECT_EQ(a.occurenceCount, 4);
  EXPECT_EQ(a.winTotal, 400);
  EXPECT_EQ(a.net, 49);
  EXPECT_EQ(a.matches, 3);
  EXPECT_EQ(ab.occurenceCount, 4);
  EXPECT_EQ(ab.winTotal, 80);
  EXPECT_EQ(ab.net, 9);
  EXPECT_EQ(editor.resultCounts.find("Loss:0"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(, TwoSetsOnOneLine,
                         ::testing::Values(TwoSetsCase{"LongerRunFirstPaysIt", true, 20},
                                           TwoSetsCase{"BetterPayFirstPaysIt", false, 100}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReferenceSimulator, ScatterSetPaysFromTwoAndAlongTheLineToo) {
  // Reels S S X with one visible row each: two scatters in the window, and a run of two from
  // reel 0 along the line. Hidden rows hold S too and are not counted.
  SlotConfig c = fixedColumns({0, 0, 1}, 2);
  c.betsPerLine = {{3, true}};
  addSet(c, "Star", {0}, {0, 7, 30}, SetsType::scatter);
  addLine(c, {1, 1, 1});
  ReferenceSimulator editor;
  EXPECT_EQ(run(editor, c, 5, 1), 5 * (21 + 21));
  ASSERT_EQ(rowKeys(editor.resultCounts), std::vector<std::string>{"Star:2"});
  const ResultCount& star = *editor.resultCounts.find("Star:2");
  EXPECT_EQ(star.occurenceCount, 10);
  EXPECT_EQ(star.winTotal, 210);
  EXPECT_EQ(star.net, 6);
}

TEST(ReferenceSimulator, ScatterCountsEachVisibleCellOnceAndNoHiddenRow) {
  // Three visible rows of S on reel 0 count 3; the set lists S twice.
  SlotConfig c = fixedColumns({0, 1, 1}, 2, 5);
  addSet(c, "Star", {0, 0}, {0, 0, 4}, SetsType::scatter, false);
  addLine(c, {2, 2, 2});
  ReferenceSimulator editor;
  run(editor, c, 1, 1);
  ASSERT_NE(editor.resultCounts.find("Star:3"), nullptr);
  EXPECT_EQ(editor.totalwon, 4);
}

TEST(ReferenceSimulator, NetIsPayOverBetMinusOneInWholeBets) {
  struct Case {
    int bet, pay, net;
  };
  for (const Case& k : {Case{5, 50, 9}, Case{5, 3, -1}, Case{5, 5, 0}, Case{1, 0, -1}, Case{2, 7, 2}}) {
    SlotConfig c = fixedColumns({0}, 1);
    c.betsPerLine = {{k.bet, true}};
    ReferenceSimulator editor;
    editor.slot = &c;
    editor.addResultCount("X", k.pay, 3);
    EXPECT_EQ(editor.resultCounts.find("X:3")->net, k.net) << "bet " << k.bet << " pay " << k.pay;
  }
}

TEST(ReferenceSimulator, WildsJoinSetsThatAllowThemAndHaveSymbols) {
  // Reels W A A: A's set runs 3 through the wild; the set without wilds and the empty set do not.
  SlotConfig c = fixedColumns({2, 0, 0}, 3);
  c.symbolInfo[2].isWild = true;
  addSet(c, "A", {0}, {0, 0, 5});
  addSet(c, "Strict", {0}, {9, 9, 9}, SetsType::normal, false);
  addSet(c, "Empty", {}, {9, 9, 9});
  addLine(c, {1, 1, 1});
  ReferenceSimulator editor;
  run(editor, c, 1, 1);
  EXPECT_EQ(rowKeys(editor.resultCounts), std::vector<std::string>{"A:3"});
  EXPECT_EQ(editor.totalwon, 5);
}

TEST(ReferenceSimulator, DrawFollowsTheTwisterAndRedrawsInactiveAndPastTheEnd) {
  // Weights 5, 0, 3, 2 with symbol 3 inactive: draws 1-5 give 0, 6-8 give 2, 9-10 (symbol 3)
  // and 11 (the twister's one-past-the-end) are drawn again; symbol 1 never comes.
  SlotConfig c;
  c.activeRNG = pRNGs::RngMersenneTwister;
  c.numberOfReels = 2;
  c.reelHeight = 6;
  c.symbolFrequencies = {5, 0, 3, 2};
  c.symbolInfo.resize(1);  // the rest are appended as defaults, then symbol 3 switched off
  c.betsPerLine = {{1, true}};
  ReferenceSimulator editor;
  editor.slot = &c;
  editor.getSymbol(0);
  ASSERT_EQ(c.symbolInfo.size(), 4u);
  c.symbolInfo[3].active = false;

  RNGManager::seedShared(1234);
  editor.getSymbol(0);  // one symbol's draws, mirrored below
  editor.generateSymbolsEditor();
  MersenneTwister mirror(1234);
  auto next = [&] {
    for (;;) {
      const std::uint32_t r = mirror.NextUInt32(1, 11);
      if (r <= 5) return 0;
      if (r <= 8) return 2;
    }
  };
  next();
  ASSERT_EQ(editor.symbolsResult.size(), 2u);
  for (const auto& reel : editor.symbolsResult) {
    ASSERT_EQ(reel.size(), 6u);
    for (int symbol : reel) EXPECT_EQ(symbol, next());
  }
}

TEST(ReferenceSimulator, LimitsHoldOverTheWholeColumnAndGrid) {
  // Symbol 0 at most 2 a reel and 3 in all, hidden rows included; symbol 1 fills the rest.
  SlotConfig c;
  c.activeRNG = pRNGs::RngMersenneTwister;
  c.numberOfReels = 4;
  c.reelHeight = 5;
  c.symbolFrequencies = {50, 1};
  c.symbolInfo.resize(2);
  c.symbolInfo[0].clampPerReel = 2;
  c.symbolInfo[0].clampTotal = 3;
  c.betsPerLine = {{1, true}};
  ReferenceSimulator editor;
  editor.slot = &c;
  RNGManager::seedShared(99);
  int fullGrids = 0;
  for (int spin = 0; spin < 200; ++spin) {
    editor.generateSymbolsEditor();
    for (int reel = 0; reel < 4; ++reel) EXPECT_LE(editor.getSymbolCountCurrentlyOnReel(reel, 0), 2);
    EXPECT_LE(editor.getSymbolCountCurrentlyTotal(0), 3);
    fullGrids += editor.getSymbolCountCurrentlyTotal(0) == 3;
  }
  EXPECT_GT(fullGrids, 150);  // the weights push symbol 0 up to its limit nearly always
}

TEST(ReferenceSimulator, LinkedBottomStandsAloneAndUpperPartsAreNeverDrawn) {
  SlotConfig c;
  c.activeRNG = pRNGs::RngMersenneTwister;
  c.numberOfReels = 3;
  c.reelHeight = 5;
  c.symbolFrequencies = {1, 5, 5};
  c.symbolInfo.resize(3);
  c.symbolInfo[1].linked = true;
  c.symbolInfo[1].linkPosition = LinkPosition::Bottom;
  c.symbolInfo[1].link = 2;
  c.symbolInfo[2].linked = true;
  c.symbolInfo[2].linkPosition = LinkPosition::Top;
  c.betsPerLine = {{1, true}};
  ReferenceSimulator editor;
  editor.slot = &c;
  RNGManager::seedShared(5);
  int bottoms = 0;
  for (int spin = 0; spin < 50; ++spin) {
    editor.generateSymbolsEditor();
    bottoms += editor.getSymbolCountCurrentlyTotal(1);
    EXPECT_EQ(editor.getSymbolCountCurrentlyTotal(2), 0);
  }
  EXPECT_GT(bottoms, 300);
}

TEST(ReferenceSimulator, RunResetsItsTotalsAndStatistics) {
  SlotConfig c = fixedColumns({0, 0, 0}, 1);
  addSet(c, "A", {0}, {0, 0, 3});
  addLine(c, {1, 1, 1});
  ReferenceSimulator editor;
  run(editor, c, 7, 1);
  const double variance = editor.variance;
  run(editor, c, 7, 1);
  EXPECT_EQ(editor.totalwon, 21);
  EXPECT_EQ(editor.resultCounts.find("A:3")->occurenceCount, 7);
  EXPECT_DOUBLE_EQ(editor.variance, variance);
  EXPECT_FLOAT_EQ(editor.progress, 6.0f / 7.0f);  // set before the last count was raised
  EXPECT_EQ(editor.timeToComputeIterations, 7);
  EXPECT_GE(editor.estimatedTimeToCompute, 0.0);
}

TEST(ReferenceSimulator, RefusedRunSaysWhyAndKeepsTheLastResults) {
  SlotConfig c = fixedColumns({0, 0, 0}, 1);
  addSet(c, "A", {0}, {0, 0, 3});
  addLine(c, {1, 1, 1});
  ReferenceSimulator editor;
  run(editor, c, 3, 1);
  editor.betPerLineEditor = 4;
  try {
    editor.calculateReturnForEditor(3);
    FAIL() << "a bet index outside the list must be refused";
  } catch (const std::invalid_argument& e) {
    EXPECT_NE(std::string(e.what()).find("bet index 4 is outside betsPerLine"), std::string::npos) << e.what();
  }
  EXPECT_EQ(editor.totalwon, 9);
  EXPECT_EQ(editor.resultCounts.find("A:3")->occurenceCount, 3);

  ReferenceSimulator unconfigured;
  EXPECT_THROW(unconfigured.calculateReturnForEditor(3), std::logic_error);
}

// A component that carries a machine's configuration, as the machine controller does.
struct ConfigComponent : platform::Component, SlotConfig {};

TEST(ReferenceSimulator, OnAMachineObjectFindsTheMachinesConfiguration) {
  platform::Stage stage;
  platform::Scene& scene = stage.openEmptyScene("T");
  platform::GameObject& machine = scene.createObject("Machine");
  auto& config = machine.addComponent<ConfigComponent>();
  static_cast<SlotConfig&>(config) = fixedColumns({0, 0, 0}, 1);
  addSet(config, "A", {0}, {0, 0, 2});
  addLine(config, {1, 1, 1});
  auto& editor = machine.addComponent<ReferenceSimulator>();
  stage.frame(1.0f / 60);
  EXPECT_EQ(editor.slot, static_cast<SlotConfig*>(&config));
  editor.linesPlayedEditor = 1;
  EXPECT_EQ(editor.calculateReturnForEditor(4), 8);
}

TEST(ResultCountMap, OrderedByWinTotalKeepsTiesInTheirOrder) {
  ResultCountMap rows;
  const std::vector<std::pair<std::string, int>> added{{"a:1", 5}, {"b:1", 9}, {"c:1", 5}, {"d:1", 0}, {"e:1", 9}};
  for (const auto& [k, total] : added) rows[k].winTotal = total;
  EXPECT_EQ(rowKeys(rows.orderedByWinTotal()), (std::vector<std::string>{"b:1", "e:1", "a:1", "c:1", "d:1"}));
  EXPECT_EQ(rowKeys(rows), (std::vector<std::string>{"a:1", "b:1", "c:1", "d:1", "e:1"}));
}

}  // namespace
}  // namespace slots
