#pragma once
// How many single-letter insertions, deletions and substitutions turn one word into another
// (Levenshtein). Both the command line and the machine-file reader use it to name the word a
// misspelt one was most likely meant to be.
#include <cstddef>
#include <string_view>

namespace platform {

std::size_t editDistance(std::string_view a, std::string_view b);

}  // namespace platform
