#pragma once
// Number formats shown to the player, independent of the installed locales.
#include <cstdint>
#include <string>

namespace platform {

// "{0:N0}": thousands separators, no decimals: 1234567 -> "1,234,567", -1234 -> "-1,234".
std::string formatN0(std::int64_t value);
// The en-US currency format with no decimals: 1000 -> "$1,000", -5 -> "-$5".
std::string formatCurrencyUsd0(std::int64_t value);

}  // namespace platform
