#pragma once
// The fast return simulator: the reference simulator's figures (or the running machine's rules)
// for hundreds of millions of spins. The configuration is compiled once into tables, and the
// spins are shared out over workers, each with its own random stream and tally, merged at the
// end. One worker plays exactly the reference's spins for the same seed and source: worker 0
// seeds its generator with the run's seed itself, as a caller seeds the shared one for the
// reference.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/machine/SlotConfig.h"
#include "engine/simulation/SimulationResult.h"
#include "engine/simulation/SimulationSettings.h"
#include "engine/simulation/SimulationTables.h"
#include "engine/simulation/SimulationTally.h"

namespace slots {

class FastSimulator {
 public:
  using Progress = std::function<void(std::int64_t done, std::int64_t total)>;

  // Every problem that stops a run; empty when it can go.
  static std::vector<std::string> check(const SlotConfig& config, const SimulationSettings& settings);

  // The seed of a worker's generator.
  static std::uint32_t workerSeed(std::uint32_t seed, int worker);

  // Plays the run. Throws std::invalid_argument, before any spin, with every problem check
  // finds. progress, when given, is called on the calling thread a few times a second.
  static SimulationResult run(const SlotConfig& config, const SimulationSettings& settings,
                              const Progress& progress = {});

  // A run shared out further (over processes): plays workers first .. first + count - 1 of the
  // run's settings.threads, each with the spins and seed it has in the whole run, on count
  // threads, and gives their tallies in worker order. progress counts this part's spins.
  static std::vector<SimulationTally> playWorkers(const SimulationTables& tables, const SimulationSettings& settings,
                                                  int first, int count, const Progress& progress = {});
  // The report of a whole run from every worker's tally, in worker order (merged here in that
  // order, so that the rows come out as one process gives them).
  static SimulationResult report(const SlotConfig& config, const SimulationTables& tables,
                                 const SimulationSettings& settings, std::vector<SimulationTally>& tallies);
  // The spins worker w plays in a run.
  static std::int64_t workerSpins(const SimulationSettings& settings, int worker);
};

}  // namespace slots
