#pragma once
// Parsing a program's command line with CLI11, the same way for every program: --help and
// --version exit 0; an error a command's own callback throws (CLI::RuntimeError) keeps its exit
// status; every usage error (an unknown, mistyped or misused option or subcommand, a bad value)
// prints CLI11's message, the nearest option or subcommand when one is near, and exits 2.
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace platform {

inline constexpr int kUsageError = 2;

// nullopt when the program should go on; otherwise its exit status.
std::optional<int> parseCommandLine(CLI::App& app, int argc, const char* const* argv, std::ostream& err);

// The candidate nearest to word ("--sed" -> "--seed"), when it is a plausible typo; empty else.
std::string nearestName(const std::string& word, const std::vector<std::string>& candidates);

}  // namespace platform
