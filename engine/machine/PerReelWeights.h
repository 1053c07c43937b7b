#pragma once
#include <algorithm>
#include <vector>

namespace slots {

// Per-reel weights of one symbol: one weight per reel, in reel order.
struct PerReelWeights {
  std::vector<int> freq;

  PerReelWeights() = default;
  // A weight of 1 on each of the reels (none for a count of 0 or less).
  explicit PerReelWeights(int numberOfReels)
      : freq(static_cast<std::size_t>(std::max(numberOfReels, 0)), 1) {}
};

}  // namespace slots
