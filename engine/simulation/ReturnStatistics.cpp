/*
 * Turns recorded counts into a mean and a spread in two passes: the first sums the net results for
 * the mean, the second measures each row's distance from it.
 */
#include "engine/simulation/ReturnStatistics.h"

#include <cmath>
#include <cstdint>

namespace slots {

ReturnStatistics ReturnStatistics::calculate(ResultCountMap& rows, double lineSpins) {
  ReturnStatistics s;
  // Summed in integers: exact, whatever the number or order of the rows.
  std::int64_t net = 0;
  for (const auto& [key, row] : rows) net += static_cast<std::int64_t>(row.net) * row.occurenceCount;
  s.netPayi = static_cast<double>(net);
  // lineSpins must be above zero. 100 results of net 4 and 900 losses over 1000 line spins give
  // (400 - 900) / 1000 = -0.5.
  const double mean = s.netPayi / lineSpins;
  for (auto& [key, row] : rows) {
    row.probability = static_cast<double>(row.occurenceCount) / lineSpins;
    row.EV = mean;
    row.AD = row.net - mean;
    row.E2 = row.AD * row.AD;
    row.CxF = row.probability * row.E2;
    s.variance += row.CxF;
  }
  s.standardDeviation = std::sqrt(s.variance);
  s.volitility = s.standardDeviation * 1.65;
  return s;
}

}  // namespace slots
