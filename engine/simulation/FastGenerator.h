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

  std::uint32_t GenerateUInt32() { return step(state_); }

  void GenerateBlock(std::array<std::uint32_t, N>& out) {
    // On a copy of the state: the outputs written cannot then be taken to change it.
    std::array<std::uint32_t, 4> s = state_;
    for (auto& r : out) r = step(s);
    state_ = s;
  }

 private:
  static std::uint32_t step(std::array<std::uint32_t, 4>& s) {
    const std::uint32_t result = std::rotl(s[0] + s[3], 7) + s[0];
    const std::uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = std::rotl(s[3], 11);
    return result;
  }

  static std::uint64_t splitmix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }

  std::array<std::uint32_t, 4> state_{};
};

}  // namespace slots
