#pragma once
// The one door through which the reels (and the return simulator) draw random numbers.
#include <cstdint>

#include "engine/random/MersenneTwister.h"
#include "engine/machine/SlotEnums.h"

namespace slots {

class RNGManager {
 public:
  // One integer from the chosen source:
  //   RngNative           the engine generator, min .. max - 1 (min for an empty range);
  //   RngMersenneTwister  the shared twister's NextUInt32(min, max), bounds taken as unsigned:
  //                       min .. max, max only from the largest output; throws
  //                       std::out_of_range for max <= min;
  //   RngCrypto           the secure source, min .. max - 1 (min for an empty range);
  //   any other value     0, drawing nothing.
  static std::uint32_t getRandomRange(pRNGs activeRNG, int min, int max);

  // The twister shared by every reel of every machine, seeded from the system on first use.
  static MersenneTwister& rng();

  // Replaces the shared twister (and the reels' filler generator) by ones with the given seed
  // (reproducible runs and tests).
  static void seedShared(std::uint32_t seed);

  // The cells a reel shows while it spins decide nothing: they come from a twister of their own,
  // min .. max as the shared one draws, so that how long the reels run (the frame rate, a snap,
  // anticipation) never moves the machine's stream and the outcomes that follow.
  static std::uint32_t fillerRange(int min, int max);
  static MersenneTwister& fillerRng();
};

}  // namespace slots
