// The calculated return against small machines worked out by hand, against grids the rules
// alone decide (where the simulator's figures are exact too), and against the simulator on
// machines where limits, wilds and scatter counts make the figures hard to work out by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/simulation/ExactReturn.h"
#include "engine/simulation/FastSimulator.h"
#include "tests/engine/simulation/SimulatorMachines.h"

namespace slots {
namespace {

using simtest::addLine;
using simtest::addSet;

SimulationSettings settingsFor(const SlotConfig& c, SimulationRules rules) {
  SimulationSettings s;
  s.rules = rules;
  s.linesPlayed = static_cast<int>(c.lines.size());
  return s;
}

// A machine of equal weights per symbol (1 each unless given), every reel alike.
SlotConfig machine(int reels, int height, int indent, std::vector<int> weights) {
  SlotConfig c;
  c.activeRNG = pRNGs::RngMersenneTwister;
  c.numberOfReels = reels;
  c.reelHeight = height;
  c.reelIndent = indent;
  c.symbolFrequencies = std::move(weights);
  c.symbolInfo.assign(c.symbolFrequencies.size(), SlotSymbolInfo{});
  c.betsPerLine = {{1, true}};
  simtest::withTemplates(c);
  return c;
}

double perSpin(const ExactResult& r, const std::string& name, int matches) {
  for (const auto& row : r.rows) {
    if (row.name == name && row.matches == matches) return row.perSpin;
  }
  return 0.0;
}

struct HandCase {
  const char* name;
  SlotConfig machine;
  SimulationRules rules;
  double returnPercent;
  double hitFrequency;
};
void PrintTo(const HandCase& c, std::ostream* os) { *os << c.name; }

class ExactByHand : public ::testing::TestWithParam<HandCase> {};

TEST_P(ExactByHand, GivesTheHandWorkedFigures) {
  const HandCase& k = GetParam();
  const ExactResult r = ExactReturn::calculate(k.machine, settingsFor(k.machine, k.rules));
  EXPECT_NEAR(r.returnPercent, k.returnPercent, 1e-9);
  ASSERT_TRUE(r.hitFrequency.has_value()) << r.hitFrequencyNote;
  EXPECT_NEAR(*r.hitFrequency, k.hitFrequency, 1e-12);
  EXPECT_EQ(r.maxError, 0.0);
  EXPECT_TRUE(r.approximations.empty());
}

std::vector<HandCase> handCases() {
  std::vector<HandCase> cases;
  {
    // A one in four, three reels of one row: A A A comes once in 64 and pays 64.
    SlotConfig c = machine(3, 1, 0, {1, 3});
    addSet(c, "A", {0}, {0, 0, 64});
    addLine(c, {0, 0, 0});
    cases.push_back({"ThreeOfAKind", c, SimulationRules::reference, 100.0, 1.0 / 64});
  }
  {
    // The wild (symbol 0) stands for A: a cell runs for A half the time, so A A A once in 8
    // pays 16; a line of wilds is A A A too.
    SlotConfig c = machine(3, 1, 0, {1, 1, 2});
    c.symbolInfo[0].isWild = true;
    addSet(c, "A", {1}, {0, 0, 16});
    addLine(c, {0, 0, 0});
    cases.push_back({"WildsJoinTheRun", c, SimulationRules::game, 200.0, 1.0 / 8});
  }
  {
    // One reel of two rows, S (symbol 0) once per reel. Fresh columns from the top: row 0 is S
    // half the time, pays 6. Kept columns, bottom row first, each cell against the other:
    // row 0 is S a third of the time in the long run (a = (1 + a) / 4).
    SlotConfig c = machine(1, 2, 0, {1, 1});
    c.symbolInfo[0].clampPerReel = 1;
    addSet(c, "S", {0}, {6});
    addLine(c, {0});
    cases.push_back({"OnePerReelFreshColumns", c, SimulationRules::reference, 300.0, 0.5});
    cases.push_back({"OnePerReelKeptColumns", c, SimulationRules::game, 200.0, 1.0 / 3});
  }
  {
    // Two reels of one row, S at most once in all: the second reel refuses S after the first
    // shows it. One S (3 in 4 spins) pays 2 as a scatter, and, by the reference rules, 2 more
    // as a run of 1 along the line when it stands on reel 1 (1 in 2); two never show.
    SlotConfig c = machine(2, 1, 0, {1, 1});
    c.symbolInfo[0].clampPerReel = 1;
    c.symbolInfo[0].clampTotal = 1;
    addSet(c, "S", {0}, {2, 100}, SetsType::scatter);
    addLine(c, {0, 0});
    cases.push_back({"TotalLimitTiesTheReels", c, SimulationRules::reference, 250.0, 0.75});
  }
  {
    // Game rules: scatters pay from 3 and a count past the table stops the evaluation. Three
    // reels of one row, S half the time: 3 S (1 in 8) is past Short's table of 2, so Long's 40
    // is lost; 2 S pays nothing.
    SlotConfig c = machine(3, 1, 0, {1, 1});
    addSet(c, "Short", {0}, {1, 1}, SetsType::scatter);
    addSet(c, "Long", {0}, {0, 0, 40}, SetsType::scatter);
    addSet(c, "X", {1}, {0, 0, 8});
    addLine(c, {0, 0, 0});
    cases.push_back({"ScatterCountPastTheTableStops", c, SimulationRules::game, 100.0, 1.0 / 8});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(, ExactByHand, ::testing::ValuesIn(handCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ExactReturn, RowsCountEveryRecordedWinAsTheSimulatorsRecordThem) {
  // A A B: the set AB runs 3 (pays 5), A runs 2 (pays 1). The reference rules record both and
  // pay the longer; the game records the one it pays.
  SlotConfig c = simtest::fixedColumns({0, 0, 1}, 2, 1);
  c.reelIndent = 0;
  simtest::withTemplates(c);
  addSet(c, "A", {0}, {0, 1, 0});
  addSet(c, "AB", {0, 1}, {0, 0, 5});
  addLine(c, {0, 0, 0});
  const ExactResult reference = ExactReturn::calculate(c, settingsFor(c, SimulationRules::reference));
  EXPECT_DOUBLE_EQ(reference.returnPercent, 500.0);
  EXPECT_DOUBLE_EQ(perSpin(reference, "A", 2), 1.0);
  EXPECT_DOUBLE_EQ(perSpin(reference, "AB", 3), 1.0);
  const ExactResult game = ExactReturn::calculate(c, settingsFor(c, SimulationRules::game));
  EXPECT_DOUBLE_EQ(perSpin(game, "A", 2), 0.0);
  EXPECT_DOUBLE_EQ(perSpin(game, "AB", 3), 1.0);
  ASSERT_EQ(game.setReturns.size(), 1u);
  EXPECT_EQ(game.setReturns[0].first, "AB");
}

TEST(ExactReturn, RefusesWhatASimulationRefusesAndSaysWhy) {
  SlotConfig c = machine(3, 1, 0, {1, 1});
  addSet(c, "A", {0}, {0, 0, 10});
  addLine(c, {0, 0, 0});
  SimulationSettings s = settingsFor(c, SimulationRules::reference);
  s.betIndex = 3;
  s.linesPlayed = 4;
  const auto problems = ExactReturn::check(c, s);
  ASSERT_EQ(problems.size(), 2u);
  EXPECT_NE(problems[0].find("bet index 3"), std::string::npos);
  EXPECT_NE(problems[1].find("lines played"), std::string::npos);
  try {
    ExactReturn::calculate(c, s);
    ADD_FAILURE() << "a refused calculation ran";
  } catch (const std::invalid_argument& e) {
    EXPECT_NE(std::string(e.what()).find("bet index 3"), std::string::npos) << e.what();
  }
}

TEST(ExactReturn, RefusesAReelWithTooManyArrangementsOfLimitedSymbols) {
  // Thirty rows and six symbols each allowed up to five times: far past what a reel's
  // arrangements can be listed for.
  SlotConfig c = machine(1, 30, 0, {1, 1, 1, 1, 1, 1, 1});
  for (int s = 0; s < 6; ++s) c.symbolInfo[s].clampPerReel = 5;
  addSet(c, "A", {0}, {1});
  addLine(c, {0});
  try {
    ExactReturn::calculate(c, settingsFor(c, SimulationRules::reference));
    ADD_FAILURE() << "an intractable machine was worked through";
  } catch (const std::invalid_argument& e) {
    EXPECT_NE(std::string(e.what()).find("too many"), std::string::npos) << e.what();
  }
}

TEST(ExactReturn, RefusesKeptColumnsTiedByATotalLimitWithLinkedSymbols) {
  // Its bound needs spins that forget the reels' past, which a linked part left at the top of
  // a column prevents.
  TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
  const SlotConfig c = simtest::machineFile("sim-mixed.json", catalogue).slot;
  try {
    ExactReturn::calculate(c, settingsFor(c, SimulationRules::game));
    ADD_FAILURE() << "the calculation ran";
  } catch (const std::invalid_argument& e) {
    EXPECT_NE(std::string(e.what()).find("use simulate"), std::string::npos) << e.what();
  }
}

// Edge machines whose figures are hard to work out by hand: the calculation and a simulated run
// must agree within the run's interval (widened by maxError where the calculation bounds it).
struct AgreementCase {
  const char* name;
  const char* machine;  // a file of tests/data/machines, or an edge machine built below
  SimulationRules rules;
};
void PrintTo(const AgreementCase& c, std::ostream* os) { *os << c.name; }

SlotConfig edgeMachine(const std::string& name) {
  if (name == "WildHeavy") {
    // A third of the cells are wild; sets pay from 2, one refuses wilds.
    SlotConfig c = machine(5, 3, 0, {6, 3, 2, 2, 1});
    c.symbolInfo[0].isWild = true;
    addSet(c, "A", {1}, {0, 1, 3, 8, 20});
    addSet(c, "B", {2}, {0, 2, 4, 10, 30});
    addSet(c, "C", {3}, {0, 1, 5, 12, 50}, SetsType::normal, false);
    for (int row = 0; row < 3; ++row) addLine(c, {row, row, row, row, row});
    addLine(c, {0, 1, 2, 1, 0});
    addLine(c, {2, 1, 0, 1, 2});
    return c;
  }
  if (name == "OneLimitedPerReel" || name == "TotalLimit") {
    // Every reel holds each limited symbol at most once; with a total limit, Star at most three
    // times in all, which ties the reels together.
    SlotConfig c = machine(5, 5, 1, {10, 8, 6, 3, 2});
    c.symbolInfo[3].clampPerReel = 1;
    if (name == "TotalLimit") c.symbolInfo[3].clampTotal = 3;
    c.symbolInfo[4].clampPerReel = 1;
    addSet(c, "A", {0}, {0, 0, 5, 10, 20});
    addSet(c, "B", {1}, {0, 0, 8, 15, 40});
    addSet(c, "Star", {3}, {0, 1, 5, 0, 0}, SetsType::scatter);
    addSet(c, "Moon", {4}, {0, 0, 4, 10, 50}, SetsType::scatter);
    for (int row = 1; row < 4; ++row) addLine(c, {row, row, row, row, row});
    addLine(c, {1, 2, 3, 2, 1});
    return c;
  }
  if (name == "HiddenRowsNoLimits") {
    // Nothing ties a column's cells together, so the game's kept columns need not be kept and
    // only the rows read are drawn: the window and a line through the hidden top row.
    SlotConfig c = machine(3, 5, 1, {4, 3, 2, 1});
    c.symbolInfo[3].isWild = true;
    addSet(c, "A", {0}, {0, 2, 5});
    addSet(c, "B", {1}, {0, 3, 9});
    addSet(c, "S", {2}, {0, 0, 2, 4, 8, 16, 32, 64, 128}, SetsType::scatter);
    addLine(c, {2, 2, 2});
    addLine(c, {0, 1, 2});
    return c;
  }
  // ScatterPastTable: up to 9 scatters show but the table stops at 4 (the game stops there).
  SlotConfig c = machine(3, 3, 0, {5, 4, 3});
  addSet(c, "A", {0}, {0, 2, 6});
  addSet(c, "S", {2}, {0, 0, 3, 9}, SetsType::scatter);
  addSet(c, "T", {1}, {0, 0, 2, 4, 8, 16, 32, 64, 128}, SetsType::scatter);
  addLine(c, {1, 1, 1});
  return c;
}

class ExactAgreesWithSimulation : public ::testing::TestWithParam<AgreementCase> {};

TEST_P(ExactAgreesWithSimulation, WithinTheRunsInterval) {
  const AgreementCase& k = GetParam();
  TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
  const std::string source = k.machine;
  const SlotConfig c = source.ends_with(".json") ? simtest::machineFile(source, catalogue).slot : edgeMachine(source);
  SimulationSettings s = settingsFor(c, k.rules);
  s.spins = 3'000'000;
  s.seed = 11;
  s.threads = 4;
  const ExactResult exact = ExactReturn::calculate(c, s);
  const SimulationResult simulated = FastSimulator::run(c, s);
  // The 99.9% interval (3.29 standard errors): with a dozen cases, the 95% one would miss now
  // and then whatever the seed.
  const auto [low, high] = simulated.returnCI95();
  const double spread = (high - low) / 2 * 3.29 / 1.96 + exact.maxError;
  EXPECT_NEAR(exact.returnPercent, simulated.returnPercent(), spread);
  if (exact.hitFrequency) {
    const double p = *exact.hitFrequency;
    EXPECT_NEAR(simulated.hitFrequency(), p, 4 * std::sqrt(p * (1 - p) / s.spins) + exact.maxError / 100);
  }
  RecordProperty("exact", std::to_string(exact.returnPercent));
  RecordProperty("simulated", std::to_string(simulated.returnPercent()));
}

INSTANTIATE_TEST_SUITE_P(
    , ExactAgreesWithSimulation,
    ::testing::Values(AgreementCase{"WildHeavyReference", "WildHeavy", SimulationRules::reference},
                      AgreementCase{"WildHeavyGame", "WildHeavy", SimulationRules::game},
                      AgreementCase{"OneLimitedPerReelReference", "OneLimitedPerReel", SimulationRules::reference},
                      AgreementCase{"OneLimitedPerReelGame", "OneLimitedPerReel", SimulationRules::game},
                      AgreementCase{"TotalLimitReference", "TotalLimit", SimulationRules::reference},
                      AgreementCase{"ScatterPastTableGame", "ScatterPastTable", SimulationRules::game},
                      AgreementCase{"HiddenRowsNoLimitsGame", "HiddenRowsNoLimits", SimulationRules::game},
                      AgreementCase{"HiddenRowsNoLimitsReference", "HiddenRowsNoLimits", SimulationRules::reference},
                      AgreementCase{"PlainReference", "sim-plain.json", SimulationRules::reference},
                      AgreementCase{"PlainGame", "sim-plain.json", SimulationRules::game},
                      AgreementCase{"MixedReference", "sim-mixed.json", SimulationRules::reference},
                      AgreementCase{"BenchReference", "sim-bench.json", SimulationRules::reference},
                      AgreementCase{"BenchGame", "sim-bench.json", SimulationRules::game}),
    [](const auto& info) { return std::string(info.param.name); });

// Taking the reels as independent lets a total limit pass: counts the machine cannot show get
// a chance in the calculation (the bound covers them), but no warning that the machine shows
// more scatters than its table. Where the limits do allow such a count, the warning stays.
TEST(ExactReturnBound, WarnsOnlyOfScatterCountsTheMachineCanShow) {
  TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
  SlotConfig c = simtest::machineFile("sim-bench.json", catalogue).slot;
  c.setPays[10].pays = {0, 0, 2};  // the scatter set: counts up to 3
  c.symbolInfo[11].clampTotal = 3;
  const ExactResult capped = ExactReturn::calculate(c, settingsFor(c, SimulationRules::game));
  EXPECT_GT(capped.scatterCounts.at(0).pastTable, 0.0);
  EXPECT_EQ(capped.scatterTableStops, 0.0);

  c.symbolInfo[11].clampTotal = 4;
  const ExactResult loose = ExactReturn::calculate(c, settingsFor(c, SimulationRules::game));
  EXPECT_GT(loose.scatterTableStops, 0.0);
}

}  // namespace
}  // namespace slots
