#pragma once
// slotsim exact MACHINE.json: the base game's return by calculation rather than by simulated
// spins, per line and set, per scatter count, with the totals, the hit frequency where it can be
// worked out and how far the figures may be off where they are not exact (maxError, in points
// of return). Takes the same bet, lines and rules as simulate, so the two can be set side by side.
#include <optional>
#include <ostream>
#include <string>

namespace CLI {
class App;
}

namespace slotsim {

struct ExactOptions {
  std::string machine;
  std::string rules = "reference";  // reference | game
  int betIndex = 0;
  std::optional<int> lines;  // default: every payline
  // The widest bound, in points of return, that a figure may carry; a machine whose bound is
  // wider is refused (its figure would say little), with simulate to use instead.
  double maxError = 0.5;
  bool json = false;
};

// Exit status, as simulate's.
enum ExactStatus : int { ExactDone = 0, ExactRefused = 1, ExactUnreadable = 2 };

void addExactCommand(CLI::App& app);

// The report goes to out; problems (and the progress bar, when asked for) to err.
ExactStatus exactMachine(const ExactOptions& options, std::ostream& out, std::ostream& err, bool progressBar = false);

}  // namespace slotsim
