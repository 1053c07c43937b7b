#pragma once
#include <vector>

#include "platform/services/AudioOutput.h"

namespace slots {

// The pay table of one symbol set.
struct SetPays {
  std::vector<int> pays;          // entry m - 1: pay per credit of line bet for m matches
  std::vector<bool> anticipate;   // entry m - 1: after m scatters landed, later reels anticipate
  platform::AudioClipRef paySound;           // for the game to play; the machine does not
  platform::AudioClipRef anticipationSound;  // likewise
};

}  // namespace slots
