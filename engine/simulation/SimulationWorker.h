#pragma once
// One fast simulator worker: plays spins on the compiled tables with its own random stream and
// counts them in its own tally, allocating nothing per spin.
#include <atomic>
#include <cstdint>

#include "engine/simulation/SimulationTables.h"
#include "engine/simulation/SimulationTally.h"

namespace slots {

class SimulationWorker {
 public:
  // The worker's generator (twister or engine generator, by the machine's source) starts from
  // seed; the secure source cannot be seeded.
  SimulationWorker(const SimulationTables& tables, std::uint32_t seed);

  // Plays that many spins into tally; done, when given, grows as they are played.
  void run(std::int64_t spins, std::atomic<std::int64_t>* done = nullptr);

  SimulationTally tally;

 private:
  const SimulationTables& tables_;
  std::uint32_t seed_;
};

}  // namespace slots
