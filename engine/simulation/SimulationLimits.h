#pragma once
// The limits a simulated run must respect so that no spin reads outside a list, divides by a
// zero bet or draws forever: a bet and lines that exist, paylines on the reels, a weight for
// every symbol on every reel, a pay table entry for every run or count a spin can produce, and
// reels whose limits always leave some symbol to draw. Checked once, before a run: a spin then
// trusts the configuration.
#include <string>
#include <vector>

#include "engine/machine/SlotConfig.h"
#include "engine/simulation/SimulationSettings.h"

namespace slots {

class SimulationLimits {
 public:
  // The most workers a run starts: more would only wait on each other, and a system runs out
  // of threads long before a 32-bit count does.
  static constexpr int maxWorkers = 1024;

  // Every problem, one sentence each; empty when the run can go ahead.
  static std::vector<std::string> check(const SlotConfig& config, const SimulationSettings& settings);

  // The problems joined into one message (for an exception).
  static std::string describe(const std::vector<std::string>& problems);
};

}  // namespace slots
