#pragma once
// The fast simulator's own generator for `--rng fast`: xoshiro128++, 32-bit outputs from 128
// bits of state, a few instructions an output, behind the twister's seeded interface (a 32-bit
// seed, raw 32-bit outputs, a block at a time). The seed is spread over the state by
// splitmix64, so that every seed, 0 too, starts from a well-mixed non-zero state.
//
// Not the machine's generator: a run on it repeats for the same seed, but its figures are its
// own, not the golden ones of the twister.
#include <array>
#include <bit>
#include <cstdint>

namespace slots {

class FastGenerator {
 public:
  static constexpr int N = 624;  // a block, as the twister's

  explicit FastGenerator(std::uint32_t seed) {
    std::uint64_t x = seed;
    for (int i = 0; i < 4; i += 2) {
      const std::uint64_t z = splitmix(x);
      state_[i] = static_cast<std::uint32_t>(z);
      state_[i + 1] = static_cast<std::uint32_t>(z >> 32);
    }
  }

  std::uint32_t GenerateUInt32() {
    const std::uint32_t result = std::rotl(state_[0] + state_[3], 7) + state_[0];
    const std::uint32_t t = state_[1] << 9;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = std::rotl(state_[3], 11);
    return result;
  }

  void GenerateBlock(std::array<std::uint32_t, N>& out) {
    for (auto& r : out) r = GenerateUInt32();
  }

 private:
  static std::uint64_t splitmix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }

  std::array<std::uint32_t, 4> state_{};
};

}  // namespace slots
