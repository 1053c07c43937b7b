#pragma once
// A CLI11 check for a count typed on the command line: a whole number from min to max, read
// as the word typed, so that a number past the type's range is refused, not silently cut to
// its limit, and the message says what is wanted.
#include <cstdint>
#include <string>

#include <CLI/CLI.hpp>

namespace slotsim {

CLI::Validator wholeNumberIn(std::int64_t min, std::int64_t max);

}  // namespace slotsim
