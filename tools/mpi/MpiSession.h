#pragma once
// One fast simulation spread over the ranks of an MPI run (mpirun -n N slotsim-mpi simulate ...):
// every rank plays its share of the workers of the whole run (ranks x workers per rank), each
// worker with the spins and the seed it has in one process with that many workers, and rank 0
// gathers every worker's tally, as whole numbers, and merges them in worker order. The report
// is therefore the one a single process gives with the same number of workers.
#include "tools/RankGroup.h"

namespace slotsim {

class MpiSession final : public RankGroup {
 public:
  MpiSession();  // initialises MPI; one session per process
  ~MpiSession() override;
  MpiSession(const MpiSession&) = delete;
  MpiSession& operator=(const MpiSession&) = delete;

  int rank() const override { return rank_; }
  int ranks() const override { return ranks_; }
  int agreeOnStatus(int status, const std::string& reasons, std::ostream& err) override;
  std::uint32_t agree(std::uint32_t value) override;
  std::optional<slots::SimulationResult> simulate(const slots::SlotConfig& config, const slots::SimulationSettings& settings,
                                                  int workersPerRank, const slots::FastSimulator::Progress& progress,
                                                  std::ostream& err) override;

 private:
  int rank_ = 0;
  int ranks_ = 1;
};

}  // namespace slotsim
