/*
 * Builds a CLI11 validator that parses the typed word itself and answers with an empty string to
 * accept it or a message to refuse it.
 */
#include "tools/WholeNumberOption.h"

#include <charconv>

#include <fmt/format.h>

namespace slotsim {

CLI::Validator wholeNumberIn(std::int64_t min, std::int64_t max) {
  return CLI::Validator(
      [min, max](std::string& word) -> std::string {
        std::int64_t value = 0;
        const char* end = word.data() + word.size();
        const auto [at, error] = std::from_chars(word.data(), end, value);
        // Requiring at == end refuses trailing text such as 12abc; a number too large for 64 bits
        // comes back as an error from from_chars.
        if (error == std::errc{} && at == end && value >= min && value <= max) return {};
        return fmt::format("expected a whole number from {} to {}, found {}", min, max, word);
      },
      fmt::format("INT in [{} - {}]", min, max));
}

}  // namespace slotsim
