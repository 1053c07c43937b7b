#pragma once
// The figures of one simulated run, from either simulator, with what a designer reads off them.
#include <cstdint>
#include <utility>

#include "engine/machine/SlotEnums.h"
#include "engine/simulation/FeatureSums.h"
#include "engine/simulation/ResultCountMap.h"
#include "engine/simulation/ReturnStatistics.h"
#include "engine/simulation/SimulationSettings.h"

namespace slots {

struct SimulationResult {
  SimulationSettings settings;
  pRNGs source = pRNGs::RngNative;
  int bet = 0;  // credits per line
  std::int64_t totalwon = 0;
  std::int64_t totalbet = 0;
  double totalwonSquared = 0.0;   // sum of the squared spin pays
  std::int64_t scatterStops = 0;  // game rules: spins whose scatter count ran past a pay table
  std::int64_t largestWin = 0;    // the most one spin paid, in credits
  FeatureSums features;           // game rules: what the spins awarded beyond their pays
  ResultCountMap resultCounts;    // most paying first
  ReturnStatistics statistics;
  double seconds = 0.0;

  // Credits won per credit bet, in percent.
  double returnPercent() const;
  // The share of spins that paid something.
  double hitFrequency() const;
  // The 95% confidence interval of the return in percent, from the spread of the spin pays (a
  // return is never below 0, nor is its interval).
  std::pair<double, double> returnCI95() const;
  // Whether the run is large enough for that interval to mean something: the normal
  // approximation it rests on needs many spins, and many of them paying.
  bool returnCI95Reliable() const;
  static constexpr std::int64_t reliableSpins = 10000;
  static constexpr std::int64_t reliablePayingSpins = 100;
  double spinsPerSecond() const;
};

}  // namespace slots
