#include "engine/random/MersenneTwister.h"

#include <cstring>
#include <random>
#include <stdexcept>
#include <string>

#include "platform/services/Random.h"

namespace slots {

MersenneTwister::MersenneTwister() {
  platform::Random seedSource{std::random_device{}()};
  init(static_cast<std::uint32_t>(seedSource.range(0, 2147483647)));
}

MersenneTwister::MersenneTwister(std::uint32_t seed) { init(seed); }

void MersenneTwister::init(std::uint32_t seed) {
  _mt[0] = seed;
  for (int i = 1; i < N; ++i) {
    _mt[i] = 1812433253u * (_mt[i - 1] ^ (_mt[i - 1] >> 30)) + static_cast<std::uint32_t>(i);
  }
  _mti = N;
}

namespace {

// The outputs of a whole state: apart (restrict), so that the loop is vectorised as it stands.
void temper(const std::uint32_t* __restrict state, std::uint32_t* __restrict out) {
  for (int i = 0; i < MersenneTwister::N; ++i) {
    std::uint32_t y = state[i];
    y ^= y >> 11;
    y ^= (y << 7) & MersenneTwister::TemperingMaskB;
    y ^= (y << 15) & MersenneTwister::TemperingMaskC;
    y ^= y >> 18;
    out[i] = y;
  }
}

}  // namespace

void MersenneTwister::GenerateBlock(std::array<std::uint32_t, N>& out) {
  if (_mti != N) {
    for (auto& r : out) r = GenerateUInt32();
    return;
  }
  regenerate();
  temper(_mt.data(), out.data());
  _mti = N;
}

namespace {

// Four words of the state side by side (GCC and clang both take the extension, on every target).
using Words = std::uint32_t __attribute__((vector_size(16)));

// One step of the recurrence for word k: its top bit, the next word's low bits, the far word.
// The matrix is applied by a mask rather than a table, so that four steps run as one.
template <class Word>
Word twist(Word word, Word next, Word far) {
  const Word y = (word & MersenneTwister::UpperMask) | (next & MersenneTwister::LowerMask);
  return far ^ (y >> 1) ^ ((Word{} - (y & 1u)) & MersenneTwister::MatrixA);
}

// Words begin .. end - 1 of the state, each from itself, the next and the word at distance
// far: four at a time, every read before its write, as one at a time reads them (a far word
// behind is already new, one ahead is still old, and so is the next word).
void twistRange(std::uint32_t* mt, int begin, int end, int far) {
  int k = begin;
  for (; k + 4 <= end; k += 4) {
    Words word, next, farWords;
    std::memcpy(&word, mt + k, sizeof word);
    std::memcpy(&next, mt + k + 1, sizeof next);
    std::memcpy(&farWords, mt + k + far, sizeof farWords);
    const Words out = twist(word, next, farWords);
    std::memcpy(mt + k, &out, sizeof out);
  }
  for (; k < end; ++k) mt[k] = twist(mt[k], mt[k + 1], mt[k + far]);
}

}  // namespace

void MersenneTwister::regenerate() {
  // The usual recurrence, split where k + 1 and k + M wrap around so that no index needs a
  // remainder (a quarter of the draw's time went to the divisions), and four words at a time.
  std::uint32_t* mt = _mt.data();
  twistRange(mt, 0, N - M, M);
  twistRange(mt, N - M, N - 1, M - N);
  mt[N - 1] = twist(mt[N - 1], mt[0], mt[M - 1]);
  _mti = 0;
}

std::uint32_t MersenneTwister::scale(std::uint32_t r, std::uint32_t minValue, std::uint32_t maxValue) {
  const double step = 4294967295.0 / static_cast<double>(maxValue - minValue);
  return static_cast<std::uint32_t>(static_cast<double>(r) / step + static_cast<double>(minValue));
}

std::uint32_t MersenneTwister::NextUInt32(std::uint32_t minValue, std::uint32_t maxValue) {
  if (maxValue <= minValue) {
    throw std::out_of_range("MersenneTwister::NextUInt32: maxValue " + std::to_string(maxValue) +
                            " must be greater than minValue " + std::to_string(minValue));
  }
  return scale(GenerateUInt32(), minValue, maxValue);
}

}  // namespace slots
