#pragma once
// A machine's progressive jackpot meters as its file defines them. A meter counts in units of the
// bet per line (a win pays the meter times the bet per line it was played at), restarts at its
// value once paid, and is fed a share of every bet taken: contributionPercent of the total bet,
// that is percent / 100 x lines played units a spin. So a meter returns the same share of what is
// staked at every bet. Which wins pay a meter is the game's to say.
#include <vector>

namespace slots {

struct ProgressiveJackpots {
  std::vector<int> restartValues;          // units of the bet per line, one per meter
  std::vector<float> contributionPercent;  // of each bet, one per meter

  bool empty() const { return restartValues.empty(); }
};

}  // namespace slots
