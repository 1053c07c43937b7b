#pragma once
// One line's paying sets weighed in set order, as the evaluation's choice rule goes: a set's
// run is the number of reels it ran through (running(k): the sets still running after reel k).
// The reference rules record every paying set, the game's rules the line's best only.
#include <bit>
#include <cstdint>

#include "engine/simulation/SimulationTables.h"
#include "engine/simulation/SimulationTally.h"

namespace slots {

template <bool Game, class Running>
void weighLine(const SimulationTables& t, int length, const Running& running, std::uint64_t paying,
               SimulationTally& tally, std::int64_t& pay) {
  const int runs = t.longestLine + 1;
  int bestPay = 0, bestRun = 0, bestCombo = -1;
  for (; paying; paying &= paying - 1) {
    const int s = std::countr_zero(paying);
    int run = 0;
    for (int k = 0; k < length; ++k) run += static_cast<int>(running(k) >> s & 1u);
    const int at = s * runs + run;
    if (run >= bestRun && t.runPay[at] > bestPay) {
      bestPay = t.runPay[at];
      bestRun = run;
      bestCombo = t.runCombo[at];
    }
    if (!Game) tally.record(t.runCombo[at]);
  }
  if (Game) tally.record(bestCombo);
  pay += bestPay;
}

}  // namespace slots
