#pragma once
// slotsim rng --source mt|crypto|native [--seed N] [--count N]: writes the raw 32-bit outputs
// of one of the machine's random sources to stdout, little-endian, for statistical test suites
// (tools/dieharder.sh pipes it into dieharder -g 200):
//
//   mt      the engine's Mersenne Twister from the seed (GenerateUInt32, the draw NextUInt32 scales)
//   crypto  the system's secure source, 4 bytes a word, as RNCrypto reads it (the seed is unused)
//   native  the engine's general generator from the seed
//
// Without --count it writes until the reader goes away.
#include <cstdint>
#include <cstdio>
#include <string>

namespace CLI {
class App;
}

namespace slotsim {

struct RngRequest {
  std::string source = "mt";
  std::uint32_t seed = 5489u;
  std::uint64_t count = 0;  // words; 0: no end
};

void addRngCommand(CLI::App& app);

// Writes the words; 0 when they were all written (or the reader went away), 2 for an unknown
// source.
int writeRandomWords(const RngRequest& request, std::FILE* out);

}  // namespace slotsim
