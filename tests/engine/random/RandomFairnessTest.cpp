// Fairness of the random sources and of the reel draw: chi-square tests of uniformity over a
// range, and of the symbols drawn against their weights. The seedable sources run at fixed
// seeds, so these tests give the same answer every time; the secure source cannot be seeded,
// and its threshold (a chance of one in a million for a fair source) keeps a false alarm rare.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

#include "engine/random/RNGManager.h"
#include "support/SpinRig.h"
#include "platform/services/Random.h"

namespace slots {
namespace {

using rig::Rig;
using rig::simpleMachine;

// The value a chi-square statistic with `freedom` degrees of freedom exceeds with probability
// one in a million (Wilson and Hilferty's approximation, close enough from 2 degrees up).
double criticalValue(int freedom) {
  constexpr double z = 4.7534;  // the standard normal's upper 1e-6 point
  const double k = freedom;
  const double c = 2.0 / (9.0 * k);
  return k * std::pow(1.0 - c + z * std::sqrt(c), 3.0);
}

// Pearson's statistic of counts against the probabilities of their cells (which sum to 1).
// Cells of probability 0 must stay empty; they add no degree of freedom.
struct ChiSquare {
  double statistic = 0.0;
  int freedom = -1;
  bool emptyWhereImpossible = true;

  ChiSquare(const std::vector<long>& observed, const std::vector<double>& probability) {
    const double n = static_cast<double>(std::accumulate(observed.begin(), observed.end(), 0L));
    for (std::size_t i = 0; i < observed.size(); ++i) {
      if (probability[i] <= 0.0) {
        emptyWhereImpossible = emptyWhereImpossible && observed[i] == 0;
        continue;
      }
      const double expected = n * probability[i];
      statistic += (observed[i] - expected) * (observed[i] - expected) / expected;
      ++freedom;
    }
  }
  bool fair() const { return emptyWhereImpossible && statistic < criticalValue(freedom); }
};

::testing::AssertionResult isFair(const ChiSquare& chi) {
  if (chi.fair()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "chi-square " << chi.statistic << " with " << chi.freedom
                                       << " degrees of freedom, limit " << criticalValue(chi.freedom)
                                       << (chi.emptyWhereImpossible ? "" : "; an impossible cell was drawn");
}

std::vector<double> uniform(int cells) { return std::vector<double>(static_cast<std::size_t>(cells), 1.0 / cells); }

// The test must be able to fail: a source that gives one value of six 5% too often, or one
// value of a hundred twice as often, is caught at the sample sizes used below.
TEST(RandomFairness, TheTestCatchesASlightBias) {
  const long n = 120000;
  std::vector<long> die(6, n / 6);
  die[0] += n / 6 * 5 / 100;
  die[5] -= n / 6 * 5 / 100;
  EXPECT_FALSE(ChiSquare(die, uniform(6)).fair());

  std::vector<long> hundred(100, 1200);
  hundred[42] = 2400;
  hundred[7] = 0;
  EXPECT_FALSE(ChiSquare(hundred, uniform(100)).fair());

  std::vector<long> never{500, 500, 1};
  EXPECT_FALSE(ChiSquare(never, {0.5, 0.5, 0.0}).fair());
}

// Each source, over ranges of the sizes the reels ask for (a coin, a die, a total weight of 100,
// and a span that is not a power of two), draws every value of min .. max - 1 equally often.
// The twister's rare max (from its largest output only) is allowed and left out of the count.
TEST(RandomFairness, EverySourceIsUniformOverItsRange) {
  struct Range {
    int min, max;
    long draws;
  };
  const std::vector<Range> ranges{{0, 2, 40000}, {1, 7, 120000}, {1, 101, 200000}, {0, 999, 200000}};
  for (pRNGs source : {pRNGs::RngNative, pRNGs::RngMersenneTwister, pRNGs::RngCrypto}) {
    platform::engineRandom().seed(20240601u);
    RNGManager::seedShared(20240601u);
    for (const Range& r : ranges) {
      SCOPED_TRACE(std::string(enumName(source)) + " over " + std::to_string(r.min) + " .. " + std::to_string(r.max));
      const int cells = r.max - r.min;
      std::vector<long> counts(static_cast<std::size_t>(cells), 0);
      for (long i = 0; i < r.draws; ++i) {
        const auto v = static_cast<std::int64_t>(static_cast<std::int32_t>(RNGManager::getRandomRange(source, r.min, r.max)));
        ASSERT_GE(v, r.min);
        ASSERT_LE(v, source == pRNGs::RngMersenneTwister ? r.max : r.max - 1);
        if (v < r.max) ++counts[static_cast<std::size_t>(v - r.min)];
      }
      EXPECT_TRUE(isFair(ChiSquare(counts, uniform(cells))));
    }
  }
}

// Successive draws are independent: the pairs (previous, next) of a die are uniform over all 36.
TEST(RandomFairness, SuccessiveDrawsAreIndependent) {
  for (pRNGs source : {pRNGs::RngNative, pRNGs::RngMersenneTwister, pRNGs::RngCrypto}) {
    SCOPED_TRACE(enumName(source));
    platform::engineRandom().seed(77u);
    RNGManager::seedShared(77u);
    std::vector<long> pairs(36, 0);
    int previous = -1;
    for (int i = 0; i < 144000; ++i) {
      const int v = static_cast<int>(RNGManager::getRandomRange(source, 0, 6));
      if (v > 5) continue;  // the twister's rare max
      if (previous >= 0) ++pairs[static_cast<std::size_t>(previous * 6 + v)];
      previous = v;
    }
    EXPECT_TRUE(isFair(ChiSquare(pairs, uniform(36))));
  }
}

// The reel draws each symbol as often as its weight says: a weight of 0 never, an inactive
// symbol never (its share goes to the others in proportion to their weights), and a symbol
// with weights per reel by the weight of the reel that draws.
TEST(RandomFairness, ReelsDrawSymbolsByTheirWeights) {
  struct Case {
    const char* name;
    std::vector<int> weights;
    std::vector<bool> active;
    pRNGs source;
  };
  const std::vector<Case> cases{
      {"uneven weights", {10, 8, 5, 3, 1, 0}, {true, true, true, true, true, true}, pRNGs::RngMersenneTwister},
      {"uneven weights, engine source", {10, 8, 5, 3, 1, 0}, {true, true, true, true, true, true}, pRNGs::RngNative},
      {"uneven weights, secure source", {10, 8, 5, 3, 1, 0}, {true, true, true, true, true, true}, pRNGs::RngCrypto},
      {"an inactive symbol", {6, 6, 3, 1}, {true, false, true, true}, pRNGs::RngMersenneTwister},
      {"one heavy symbol", {97, 1, 1, 1}, {true, true, true, true}, pRNGs::RngMersenneTwister},
  };
  constexpr int kDraws = 60000;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
    MachineDefinition m = simpleMachine(catalogue, 3, static_cast<int>(c.weights.size()));
    m.slot.symbolFrequencies = c.weights;
    m.slot.activeRNG = c.source;
    m.slot.symbolInfo.resize(c.weights.size());
    for (std::size_t i = 0; i < c.active.size(); ++i) m.slot.symbolInfo[i].active = c.active[i];
    Rig rig(m);
    platform::engineRandom().seed(5u);
    RNGManager::seedShared(5u);

    double live = 0.0;
    for (std::size_t i = 0; i < c.weights.size(); ++i) live += c.active[i] ? c.weights[i] : 0;
    std::vector<double> expected;
    for (std::size_t i = 0; i < c.weights.size(); ++i) expected.push_back(c.active[i] ? c.weights[i] / live : 0.0);
    std::vector<long> counts(c.weights.size(), 0);
    for (int n = 0; n < kDraws; ++n) ++counts.at(static_cast<std::size_t>(rig.reel(1).getSymbol()));
    EXPECT_TRUE(isFair(ChiSquare(counts, expected)));
  }
}

TEST(RandomFairness, PerReelWeightsGovernEachReel) {
  TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
  MachineDefinition m = simpleMachine(catalogue, 3, 3);
  m.slot.symbolFrequencies = {4, 2, 2};
  m.slot.activeRNG = pRNGs::RngMersenneTwister;
  m.slot.symbolInfo.resize(3);
  m.slot.symbolInfo[0].perReelFrequency = true;
  m.slot.reelFrequencies = {PerReelWeights{}, PerReelWeights{}, PerReelWeights{}};
  m.slot.reelFrequencies[0].freq = {12, 0, 2};
  Rig rig(m);
  RNGManager::seedShared(11u);
  const std::vector<std::vector<double>> expected{{12 / 16.0, 2 / 16.0, 2 / 16.0}, {0.0, 0.5, 0.5}, {1 / 3.0, 1 / 3.0, 1 / 3.0}};
  for (int reel = 0; reel < 3; ++reel) {
    SCOPED_TRACE("reel " + std::to_string(reel + 1));
    std::vector<long> counts(3, 0);
    for (int n = 0; n < 40000; ++n) ++counts.at(static_cast<std::size_t>(rig.reel(reel).getSymbol()));
    EXPECT_TRUE(isFair(ChiSquare(counts, expected[static_cast<std::size_t>(reel)])));
  }
}

// What the player sees: over many real spins, the symbols in the visible window follow the
// weights too (the draw at each step, the pool and the column together).
TEST(RandomFairness, TheVisibleWindowFollowsTheWeights) {
  TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
  MachineDefinition m = simpleMachine(catalogue, 3, 4);
  m.slot.symbolFrequencies = {8, 4, 2, 2};
  m.slot.activeRNG = pRNGs::RngMersenneTwister;
  m.slot.spinTimeIncPerReel = 0.2f;  // 6, 12 and 18 steps: every visible cell is new each spin
  m.slot.easeOutTime = 0.1f;
  Rig rig(m);
  RNGManager::seedShared(3u);
  std::vector<long> counts(4, 0);
  for (int spin = 0; spin < 300; ++spin) {
    rig.slot.spin(true);
    ASSERT_TRUE(rig.runToRest()) << "spin " << spin << " state " << static_cast<int>(rig.slot.state());
    for (int reel = 0; reel < 3; ++reel) {
      const std::vector<int> col = rig::column(rig.reel(reel));
      for (int row = m.slot.reelIndent; row < m.slot.reelHeight - m.slot.reelIndent; ++row) {
        ++counts.at(static_cast<std::size_t>(col[static_cast<std::size_t>(row)]));
      }
    }
  }
  EXPECT_TRUE(isFair(ChiSquare(counts, {0.5, 0.25, 0.125, 0.125})));
}

}  // namespace
}  // namespace slots
