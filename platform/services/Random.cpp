/*
 * Maps raw 32-bit draws to integer ranges and to floats, and holds the shared generator.
 */
#include "platform/services/Random.h"

namespace platform {

int Random::range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  // Widened first, since the difference can exceed an int. For a span of 10 the limit is
  // 4294967290, and the six draws from there up are repeated.
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
  // Rejection keeps every value equally likely.
  const std::uint64_t limit = (std::uint64_t{1} << 32) - ((std::uint64_t{1} << 32) % span);
  std::uint64_t r;
  do {
    r = nextU32();
  } while (r >= limit);
  return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(r % span));
}

// 24 bits fit a float exactly, so the result never rounds up to 1.
float Random::value() { return static_cast<float>(nextU32() >> 8) * (1.0f / 16777216.0f); }

Random& engineRandom() {
  static Random instance{std::random_device{}()};
  return instance;
}

}  // namespace platform
