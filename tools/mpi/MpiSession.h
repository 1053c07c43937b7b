#pragma once
// One fast simulation spread over the ranks of an MPI run (mpirun -n N slotsim simulate ...):
// every rank plays its share of the workers of the whole run (ranks x workers per rank), each
// worker with the spins and the seed it has in one process with that many workers, and rank 0
// gathers every worker's tally, as whole numbers, and merges them in worker order. The report
// is therefore the one a single process gives with the same number of workers.
#include <cstdint>
#include <optional>

#include "engine/machine/SlotConfig.h"
#include "engine/simulation/FastSimulator.h"
#include "engine/simulation/SimulationResult.h"

namespace slotsim {

class MpiSession {
 public:
  MpiSession();  // initialises MPI; one session per process
  ~MpiSession();
  MpiSession(const MpiSession&) = delete;
  MpiSession& operator=(const MpiSession&) = delete;

  int rank() const { return rank_; }
  int ranks() const { return ranks_; }

  // Every rank gets rank 0's value (a seed drawn on one rank only).
  std::uint32_t agree(std::uint32_t value) const;
  // Every rank gets the worst of the ranks' exit statuses.
  int worst(int status) const;

  // Plays the run with workersPerRank workers on each rank; the report on rank 0, nothing
  // elsewhere. The settings' threads are ignored. progress follows this rank's spins.
  std::optional<slots::SimulationResult> simulate(const slots::SlotConfig& config, const slots::SimulationSettings& settings,
                                                  int workersPerRank, const slots::FastSimulator::Progress& progress);

 private:
  int rank_ = 0;
  int ranks_ = 1;
};

}  // namespace slotsim
