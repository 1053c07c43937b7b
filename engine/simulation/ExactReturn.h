#pragma once
// The base game's return by calculation instead of sampling, under either rule set: per line
// and set, per scatter count, the totals, and the hit frequency where the whole grid can be
// worked through. A line's pay depends on one cell per reel and a scatter count on the sum of
// the reels' windows, so both follow from each reel's column distribution (ReelColumnModel),
// reel by reel; a total limit that binds is carried along as the grid's count so far.
//
// Exact, up to rounding, except under the game's rules with a total limit that can bind: there
// the reels are worked out as if independent, and maxError bounds the difference (the chance
// in the long run that a spin meets the total limit, over how fast the reels forget their past,
// times the most a spin can pay).
#include <functional>
#include <string>
#include <vector>

#include "engine/machine/SlotConfig.h"
#include "engine/simulation/ExactResult.h"
#include "engine/simulation/SimulationSettings.h"

namespace slots {

class ExactReturn {
 public:
  // Called now and then with the share of the work done, 0 .. 1.
  using Progress = std::function<void(double done)>;

  // Every problem that stops the calculation; empty when it can go (it may still refuse a
  // machine whose reels or scatter counts are too many to work through: calculate says so).
  static std::vector<std::string> check(const SlotConfig& config, const SimulationSettings& settings);

  // Throws std::invalid_argument with every problem check finds, or with why the machine is too
  // large to work through.
  static ExactResult calculate(const SlotConfig& config, const SimulationSettings& settings,
                               const Progress& progress = {});
};

}  // namespace slots
