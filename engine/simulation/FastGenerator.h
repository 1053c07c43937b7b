#pragma once
// The fast simulator's own generator for `--rng fast`: eight xoshiro128++ streams side by side,
// their outputs interleaved (word i of a block from stream i % 8), behind the twister's seeded
// interface (a 32-bit seed, raw 32-bit outputs, a block of 624 at a time). The streams are
// independent, so a block is made four streams at a time in vectors (GCC and clang both take
// the vector extension, on every target), the state in registers. The seed is spread over
// the streams' states by splitmix64, so that every seed, 0 too, starts well mixed and no state
// is all zeros.
//
// Not the machine's generator: a run on it repeats for the same seed, but its figures are its
// own, not the golden ones of the twister.
#include <array>
#include <cstdint>
#include <cstring>

namespace slots {

class FastGenerator {
 public:
  static constexpr int N = 624;  // a block, as the twister's
  static constexpr int lanes = 8;

  explicit FastGenerator(std::uint32_t seed) {
    std::uint64_t x = seed;
    for (auto& word : state_) {
      for (int lane = 0; lane < lanes; lane += 2) {
        const std::uint64_t z = splitmix(x);
        word[lane] = static_cast<std::uint32_t>(z);
        word[lane + 1] = static_cast<std::uint32_t>(z >> 32);
      }
    }
  }

  // The next N outputs, in order, as N calls of GenerateUInt32 give them.
  void GenerateBlock(std::array<std::uint32_t, N>& out) {
    if (next_ != N) {
      for (auto& r : out) r = GenerateUInt32();
      return;
    }
    make(out);
  }

  std::uint32_t GenerateUInt32() {
    if (next_ == N) {
      make(buffer_);
      next_ = 0;
    }
    return buffer_[next_++];
  }

 private:
  using Lanes = std::array<std::uint32_t, lanes>;
  // Four streams' words: a vector every target holds in one register.
  using Vector = std::uint32_t __attribute__((vector_size(16)));
  static constexpr int half = lanes / 2;
  static_assert(N % lanes == 0);

  // The state of four streams, from lane first on.
  struct Quarter {
    Vector s0, s1, s2, s3;
    void load(const std::array<Lanes, 4>& state, int first) {
      std::memcpy(&s0, state[0].data() + first, sizeof s0);
      std::memcpy(&s1, state[1].data() + first, sizeof s1);
      std::memcpy(&s2, state[2].data() + first, sizeof s2);
      std::memcpy(&s3, state[3].data() + first, sizeof s3);
    }
    void store(std::array<Lanes, 4>& state, int first) const {
      std::memcpy(state[0].data() + first, &s0, sizeof s0);
      std::memcpy(state[1].data() + first, &s1, sizeof s1);
      std::memcpy(state[2].data() + first, &s2, sizeof s2);
      std::memcpy(state[3].data() + first, &s3, sizeof s3);
    }
    // The four streams' next words into out, and their states one step on.
    void step(std::uint32_t* out) {
      const Vector sum = s0 + s3;
      const Vector word = ((sum << 7) | (sum >> 25)) + s0;
      std::memcpy(out, &word, sizeof word);
      const Vector t = s1 << 9;
      s2 ^= s0;
      s3 ^= s1;
      s1 ^= s2;
      s0 ^= s3;
      s2 ^= t;
      s3 = (s3 << 11) | (s3 >> 21);
    }
  };

  // One block, on a copy of the state (the outputs written cannot then be taken to change it):
  // the first four streams and the last four, each in four registers.
  void make(std::array<std::uint32_t, N>& out) {
    Quarter low, high;
    low.load(state_, 0);
    high.load(state_, half);
    for (int i = 0; i < N; i += lanes) {
      low.step(out.data() + i);
      high.step(out.data() + i + half);
    }
    low.store(state_, 0);
    high.store(state_, half);
  }

  static std::uint64_t splitmix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }

  std::array<Lanes, 4> state_{};  // xoshiro's four state words, each for every stream
  std::array<std::uint32_t, N> buffer_{};
  int next_ = N;
};

}  // namespace slots
