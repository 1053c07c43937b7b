#include "engine/random/MersenneTwister.h"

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

void MersenneTwister::regenerate() {
  // The usual recurrence, split where k + 1 and k + M wrap around so that no index needs a
  // remainder: a quarter of the draw's time went to the divisions.
  auto twist = [this](int k, int next, int far) {
    const std::uint32_t y = (_mt[k] & UpperMask) | (_mt[next] & LowerMask);
    _mt[k] = _mt[far] ^ (y >> 1) ^ _mag01[y & 1u];
  };
  int k = 0;
  for (; k < N - M; ++k) twist(k, k + 1, k + M);
  for (; k < N - 1; ++k) twist(k, k + 1, k + M - N);
  twist(N - 1, 0, M - 1);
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
