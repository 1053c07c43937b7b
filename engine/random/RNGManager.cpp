/*
 * Draws integers from a source chosen per call, and keeps two twisters for the whole process: one
 * behind getRandomRange, the other behind fillerRange.
 */
#include "engine/random/RNGManager.h"

#include "engine/random/RNCrypto.h"
#include "platform/services/Random.h"

namespace slots {

MersenneTwister& RNGManager::rng() {
  static MersenneTwister shared;
  return shared;
}

MersenneTwister& RNGManager::fillerRng() {
  static MersenneTwister reels;
  return reels;
}

// Assigns into the existing twisters, so references taken earlier from rng() or fillerRng() stay
// valid and continue on the new streams.
void RNGManager::seedShared(std::uint32_t seed) {
  rng() = MersenneTwister(seed);
  // Another stream from the same seed.
  fillerRng() = MersenneTwister(seed ^ 0x9E3779B9u);
}

std::uint32_t RNGManager::fillerRange(int min, int max) {
  // An empty range is answered before the draw, because NextUInt32 throws for one.
  if (max <= min) return static_cast<std::uint32_t>(min);
  return fillerRng().NextUInt32(static_cast<std::uint32_t>(min), static_cast<std::uint32_t>(max));
}

std::uint32_t RNGManager::getRandomRange(pRNGs activeRNG, int min, int max) {
  switch (activeRNG) {
    case pRNGs::RngNative:
      return static_cast<std::uint32_t>(platform::engineRandom().range(min, max));
    case pRNGs::RngMersenneTwister:
      return rng().NextUInt32(static_cast<std::uint32_t>(min), static_cast<std::uint32_t>(max));
    case pRNGs::RngCrypto:
      return static_cast<std::uint32_t>(RNCrypto::GetRandomIntBetween(min, max));
  }
  return 0;
}

}  // namespace slots
