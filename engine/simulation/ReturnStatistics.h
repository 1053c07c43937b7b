#pragma once
#include "engine/simulation/ResultCountMap.h"

namespace slots {

// The spread of a simulated run, computed from its result rows.
struct ReturnStatistics {
  double netPayi = 0.0;            // sum over rows of net x occurenceCount
  double variance = 0.0;           // sum over rows of CxF
  double standardDeviation = 0.0;  // square root of variance
  double volitility = 0.0;         // 1.65 x standardDeviation

  // Fills every row's probability, EV, AD, E2 and CxF, walking the rows in their order, for a
  // run of lineSpins = spins x lines played, and returns the totals.
  static ReturnStatistics calculate(ResultCountMap& rows, double lineSpins);

  bool operator==(const ReturnStatistics&) const = default;
};

}  // namespace slots
