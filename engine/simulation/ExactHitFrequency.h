#pragma once
// The share of spins that pay anything, by calculation: unlike the return, it depends on the
// whole grid at once (every line and every scatter count), so the reels are worked through one
// after another carrying every line's still-running sets and the scatter counts. Spins known to
// pay leave the count early; the work still grows fast with the machine, and past a limit the
// figure is left out with the reason.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/simulation/ReelColumnModel.h"
#include "engine/simulation/SimulationTables.h"

namespace slots {

struct ExactHitFrequency {
  std::optional<double> value;
  std::string note;  // why there is no value
};

// scatterCaps: per scatter set the highest count told apart (one past its pay table).
ExactHitFrequency exactHitFrequency(const SimulationTables& tables, ReelColumnModel& model,
                                    const std::vector<int>& scatterCaps, const std::function<void(double)>& progress);

}  // namespace slots
