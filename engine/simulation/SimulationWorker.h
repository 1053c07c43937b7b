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
  // seed; the secure source cannot be seeded. The worker plays on a copy of the tables of its
  // own: make it on the thread that runs it.
  SimulationWorker(const SimulationTables& tables, std::uint32_t seed);

  // Plays that many spins into tally; done, when given, grows as they are played.
  void run(std::int64_t spins, std::atomic<std::int64_t>* done = nullptr);

  SimulationTally tally;  // of the tables given, which it outlives the worker with

 private:
  // The tables read at every spin, copied beside this worker's own data: eight workers reading
  // the one copy their starter made gave a little over four times one worker's spins, with
  // the time in the loads of it (a copy each gives about eight times; the progress counter
  // was not the cause).
  const SimulationTables tables_;
  std::uint32_t seed_;
};

// One grid scored by the code that scores each spin of a run (the same line search, the same
// scatter counts), counted into tally as one spin: what holds the fast path to the machine's
// evaluator. columns: each reel's whole column, top first, hidden rows included; a cell outside
// the symbols (-1) is empty, and a reel or row past the machine's is not read.
void scoreColumns(const SimulationTables& tables, const Columns& columns, SimulationTally& tally);

}  // namespace slots
