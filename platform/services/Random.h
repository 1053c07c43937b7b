#pragma once
// The engine's uniform random generator: seedable, and the same sequence for the same seed on
// every machine (the mapping to a range is our own, not a standard library distribution's).
#include <cstdint>
#include <random>

namespace platform {

class Random {
 public:
  explicit Random(std::uint32_t seed = 5489u) : engine_(seed) {}
  void seed(std::uint32_t s) { engine_.seed(s); }
  // Uniform in [min, maxExclusive); min when the range is empty or reversed.
  int range(int min, int maxExclusive);
  // Uniform in [0, 1).
  float value();
  std::uint32_t nextU32() { return static_cast<std::uint32_t>(engine_()); }

 private:
  std::mt19937 engine_;
};

// The process-wide engine generator (seeded from the system unless a run sets a seed).
Random& engineRandom();

}  // namespace platform
