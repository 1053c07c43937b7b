#pragma once
// slotsim check MACHINE.json...: loads each machine file with placeholder templates and reports
// every problem at once: the file's own errors (with JSON paths) first, then what validation
// finds in the machine.
#include <filesystem>
#include <ostream>

namespace CLI {
class App;
}

namespace slotsim {

// Exit status of a check: the worst over the files checked.
enum CheckResult : int { CheckSound = 0, CheckProblems = 1, CheckUnreadable = 2 };

void addCheckCommand(CLI::App& app);

// Checks one file, writing one line per problem (or one line saying it is sound) to out.
CheckResult checkMachine(const std::filesystem::path& file, std::ostream& out);

}  // namespace slotsim
