// The whole game's return on a machine small enough to work out by hand: three reels of one
// row, each cell drawn afresh (no limits), the weights out of 10 per reel: blank 1, A 2, F 4,
// B 1, J 2. One line; at 2 credits a line:
//   3 A  (0.008 a spin) pay 10 x 2 = 20
//   3 F  (0.064) pay 2 x 2 = 4 and award 5 free spins: f = 0.32 free spins a spin, so a paid
//        spin brings 1 / (1 - 0.32) = 1.470588 spins (free spins win free spins too)
//   3 B  (0.001) start the bonus game: 50 bets per line on average, 100 credits
//   3 J  (0.008) pay the jackpot's restart value 20 x 2 = 40 in place of their table pay 2;
//        the meter is fed 1.5% of every paid bet
// A spin pays 0.432 credits by the tables: base game 21.6%, free spins 0.470588 x 21.6 =
// 10.164706%, bonus game 1.470588 x 0.1 / 2 = 7.352941%, jackpots 1.470588 x 0.008 x 38 / 2 =
// 22.352941%, meters 1.5%: 62.970588% in all.
//
// The spread: a spin with each free spin it awards worth a whole paid spin, V = (0.432 + 0.1 +
// 0.304) / 0.68 = 1.229412 credits, is 20, 4 + 5 V, 100, 40 or 0 with the chances above, a
// variance of 31.078166; a paid spin with all it brings then has a standard deviation of
// 100 x sqrt(31.078166) / 0.68 / 2 = 409.910 percent of its stake.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/simulation/ExactReturn.h"
#include "engine/simulation/FastSimulator.h"
#include "engine/simulation/WholeGameReturn.h"
#include "tests/engine/simulation/SimulatorMachines.h"

namespace slots {
namespace {

using simtest::addLine;
using simtest::addSet;

constexpr double kWhole = 62.970588235294;
constexpr double kDeviation = 409.9102;  // percent of the stake, a paid spin with all it brings

struct Fixture {
  SlotConfig machine;
  SimulationSettings settings;
};

Fixture handMachine(int freeSpinsForThree = 5) {
  Fixture f;
  SlotConfig& c = f.machine;
  c.activeRNG = pRNGs::RngMersenneTwister;
  c.numberOfReels = 3;
  c.reelHeight = 1;
  c.reelIndent = 0;
  c.symbolFrequencies = {1, 2, 4, 1, 2};  // blank, A, F, B, J
  c.symbolInfo.assign(c.symbolFrequencies.size(), SlotSymbolInfo{});
  c.betsPerLine = {{2, true}};
  simtest::withTemplates(c);
  addSet(c, "A", {1}, {0, 0, 10});
  addSet(c, "Free", {2}, {0, 0, 2}, SetsType::scatter, false);
  addSet(c, "Bonus", {3}, {0, 0, 0}, SetsType::scatter, false);
  addSet(c, "Jackpot", {4}, {0, 0, 1}, SetsType::scatter, false);
  addLine(c, {0, 0, 0});

  SimulationSettings& s = f.settings;
  s.rules = SimulationRules::game;
  s.linesPlayed = 1;
  s.features.freeSpins = {"Free", {0, 0, freeSpinsForThree}};
  s.features.bonusGame = {"Bonus", 3, 50.0f};
  s.features.jackpots = {"Jackpot", 3, {20}, {1.5f}};
  return f;
}

void expectHandFigures(const WholeGameReturn& w, double tolerance) {
  ASSERT_EQ(w.problem, "");
  EXPECT_NEAR(w.spinsPerPaidSpin, 1.0 / 0.68, tolerance / 100);
  EXPECT_NEAR(w.baseGame, 21.6, tolerance);
  EXPECT_NEAR(w.freeSpins, 10.164706, tolerance);
  EXPECT_NEAR(w.bonusGame, 7.352941, tolerance);
  EXPECT_NEAR(w.jackpots, 22.352941, tolerance);
  EXPECT_DOUBLE_EQ(w.meters, 1.5);
  EXPECT_NEAR(w.total, kWhole, tolerance);
  ASSERT_EQ(w.perSpin.jackpotHits.size(), 1u);
}

TEST(WholeGameReturn, TheCalculationGivesTheHandWorkedFigures) {
  const Fixture f = handMachine();
  const WholeGameReturn w = wholeGameOf(ExactReturn::calculate(f.machine, f.settings));
  expectHandFigures(w, 1e-6);
  EXPECT_NEAR(w.perSpin.freeSpins, 0.32, 1e-12);
  EXPECT_NEAR(w.perSpin.bonusGames, 0.001, 1e-12);
  EXPECT_NEAR(w.perSpin.jackpotHits[0], 0.008, 1e-12);
  EXPECT_TRUE(w.calculated);
  EXPECT_EQ(w.maxError, 0.0);
  EXPECT_TRUE(w.notes.empty());
}

TEST(WholeGameReturn, ASimulatedRunAgreesWithinItsIntervalOfTheHandWorkedSpread) {
  Fixture f = handMachine();
  f.settings.spins = 1'000'000;
  f.settings.seed = 11;
  f.settings.threads = 2;
  const WholeGameReturn w = wholeGameOf(FastSimulator::run(f.machine, f.settings));
  ASSERT_TRUE(w.ci95.has_value());
  const double half = 1.96 * kDeviation / std::sqrt(1e6);
  EXPECT_NEAR((w.ci95->second - w.ci95->first) / 2, half, 0.05 * half) << "the interval's width";
  EXPECT_LE(w.ci95->first, kWhole);
  EXPECT_GE(w.ci95->second, kWhole);
  expectHandFigures(w, 2 * half);
  EXPECT_FALSE(w.calculated);
}

TEST(WholeGameReturn, FreeSpinsThatNeverEndHaveNoFigure) {
  // 20 free spins for 3 F: 1.28 free spins a spin, more than a spin uses.
  const Fixture f = handMachine(20);
  const WholeGameReturn w = wholeGameOf(ExactReturn::calculate(f.machine, f.settings));
  EXPECT_NE(w.problem.find("never end"), std::string::npos) << w.problem;
  EXPECT_EQ(w.total, 0.0);
}

TEST(WholeGameReturn, AMeterNoSpinCanHitReturnsNothingOfWhatItIsFed) {
  // A second meter for 4 Jackpot symbols, which three reels of one row never show.
  Fixture f = handMachine();
  f.settings.features.jackpots = {"Jackpot", 3, {20, 500}, {1.5f, 2.0f}};
  const WholeGameReturn w = wholeGameOf(ExactReturn::calculate(f.machine, f.settings));
  EXPECT_NEAR(w.total, kWhole, 1e-6);
  EXPECT_DOUBLE_EQ(w.meters, 1.5);
  ASSERT_EQ(w.notes.size(), 1u);
  EXPECT_NE(w.notes[0].find("4 symbols of meter 2"), std::string::npos) << w.notes[0];
}

}  // namespace
}  // namespace slots
