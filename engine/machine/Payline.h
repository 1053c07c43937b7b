#pragma once
#include <vector>

namespace slots {

// One payline: entry k is the row it crosses on reel k, counted from the top of the reel's
// whole column (hidden rows included), so it indexes the reel's symbol list directly.
struct Payline {
  std::vector<int> positions;
};

}  // namespace slots
