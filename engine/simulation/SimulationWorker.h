#pragma once
// One fast simulator worker: plays spins on the compiled tables with its own random stream and
// counts them in its own tally, allocating nothing per spin.
#include <atomic>
#include <cstdint>

#include "engine/outcome/SpinOutcome.h"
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

// One grid scored by the code that scores each spin of a run (the same line search, the same
// scatter counts), counted into tally as one spin: what holds the fast path to the machine's
// evaluator. columns: each reel's whole column, top first, hidden rows included; a cell outside
// the symbols (-1) is empty, and a reel or row past the machine's is not read.
void scoreColumns(const SimulationTables& tables, const Columns& columns, SimulationTally& tally);

}  // namespace slots
