/*
 * Derives a designer's figures from the stored totals of a run without changing them. The interval
 * is centred on the return, and its reliability is judged from the hit frequency, which in turn
 * depends on the loss row.
 */
#include "engine/simulation/SimulationResult.h"

#include <algorithm>
#include <cmath>

namespace slots {

double SimulationResult::returnPercent() const {
  return totalbet > 0 ? 100.0 * static_cast<double>(totalwon) / static_cast<double>(totalbet) : 0.0;
}

double SimulationResult::hitFrequency() const {
  if (settings.spins < 1) return 0.0;
  const ResultCount* loss = resultCounts.find(ResultCountMap::key("Loss", 0));
  const std::int64_t losses = loss ? loss->occurenceCount : 0;
  return static_cast<double>(settings.spins - losses) / static_cast<double>(settings.spins);
}

std::pair<double, double> SimulationResult::returnCI95() const {
  const double n = static_cast<double>(settings.spins);
  const double centre = returnPercent();
  if (n < 2 || totalbet <= 0) return {centre, centre};
  const double mean = static_cast<double>(totalwon) / n;
  // Rounding can push the difference slightly below 0, which would make the square root NaN.
  const double sampleVariance = std::max(0.0, (totalwonSquared - n * mean * mean) / (n - 1));
  const double betPerSpin = static_cast<double>(totalbet) / n;
  // With variance 400, 10000 spins and 10 credits bet per spin, this is 1.96 x 0.2 / 10 x 100 =
  // 3.92 percentage points.
  const double half = 1.96 * std::sqrt(sampleVariance / n) / betPerSpin * 100.0;
  return {std::max(0.0, centre - half), centre + half};
}

bool SimulationResult::returnCI95Reliable() const {
  const double payingSpins = hitFrequency() * static_cast<double>(settings.spins);
  return settings.spins >= reliableSpins && payingSpins >= static_cast<double>(reliablePayingSpins);
}

double SimulationResult::spinsPerSecond() const {
  return seconds > 0.0 ? static_cast<double>(settings.spins) / seconds : 0.0;
}

}  // namespace slots
