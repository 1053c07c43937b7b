#pragma once
// slotsim simulate MACHINE.json: the return simulator on a machine file. Plays the spins with
// the fast simulator (all cores) or the reference one, and reports the return to the player,
// the hit frequency, every result row and the spread, as text or as one JSON object. A run
// without --seed draws its seed and prints it, so that any run can be repeated.
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

namespace CLI {
class App;
}

namespace slotsim {

class RankGroup;

struct SimulateOptions {
  std::string machine;
  std::string rules = "reference";  // reference | game
  std::int64_t spins = 1000000;
  int betIndex = 0;
  std::optional<int> lines;  // default: every payline
  std::optional<std::uint32_t> seed;
  int threads = 0;           // 0: the hardware's concurrency
  std::string mode = "fast";  // fast | reference
  std::string rng = "machine";  // machine (its activeRNG, the golden figures) | fast (FastGenerator)
  bool json = false;
};

// Exit status of a simulation.
enum SimulateResult : int { SimulateDone = 0, SimulateRefused = 1, SimulateUnreadable = 2 };

// The subcommand; with ranks, as one rank of a run spread over processes (slotsim-mpi).
void addSimulateCommand(CLI::App& app, RankGroup* ranks = nullptr);

// Runs one simulation: the report goes to out, problems (and the progress bar, when asked
// for) to err. With ranks, every rank calls it and rank 0 reports; without, a process that
// mpirun started refuses (slotsim-mpi spreads a run over ranks).
SimulateResult simulateMachine(const SimulateOptions& options, std::ostream& out, std::ostream& err,
                               bool progressBar = false, RankGroup* ranks = nullptr);

}  // namespace slotsim
