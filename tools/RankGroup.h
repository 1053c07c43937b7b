#pragma once
// The ranks of one run spread over processes (slotsim-mpi under mpirun), as simulate needs
// them: every rank makes the same calls in the same order, so that none waits for a call
// another never makes. tools/mpi implements it over MPI; slotsim itself runs in one process.
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "engine/machine/SlotConfig.h"
#include "engine/simulation/FastSimulator.h"
#include "engine/simulation/SimulationResult.h"

namespace slotsim {

class RankGroup {
 public:
  virtual ~RankGroup() = default;

  virtual int rank() const = 0;
  virtual int ranks() const = 0;

  // Every rank gives its status (0: ready) and, when it is not ready, its reasons; every rank
  // gets the worst status, and rank 0 writes each refusing rank's reasons to err.
  virtual int agreeOnStatus(int status, const std::string& reasons, std::ostream& err) = 0;
  // Every rank gets rank 0's value (a seed drawn on one rank only).
  virtual std::uint32_t agree(std::uint32_t value) = 0;

  // Plays the run with workersPerRank workers on each rank; the report on rank 0, nothing
  // elsewhere. The settings' threads are ignored; progress follows this rank's spins. A rank
  // that fails stops every rank: each throws, and rank 0 has written the reasons to err.
  virtual std::optional<slots::SimulationResult> simulate(const slots::SlotConfig& config,
                                                          const slots::SimulationSettings& settings, int workersPerRank,
                                                          const slots::FastSimulator::Progress& progress,
                                                          std::ostream& err) = 0;
};

}  // namespace slotsim
