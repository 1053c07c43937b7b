/*
 * Decides what a win brings from its set name and symbol count; the win's pay plays no part.
 */
#include "engine/outcome/FeatureRules.h"

namespace slots {

int FeatureRules::freeSpinsFor(int count) const {
  if (count < 1 || static_cast<std::size_t>(count) > freeSpins.byCount.size()) return 0;
  return freeSpins.byCount[static_cast<std::size_t>(count - 1)];
}

int FeatureRules::freeSpinsFor(const SpinWin& win) const {
  // Without the empty test, a win with no set name would match a rule that is not in use.
  if (freeSpins.set.empty() || win.setName != freeSpins.set) return 0;
  return freeSpinsFor(win.matches);
}

bool FeatureRules::startsBonusGame(const SpinWin& win) const {
  return !bonusGame.set.empty() && win.setName == bonusGame.set && win.matches == bonusGame.count;
}

std::optional<int> FeatureRules::jackpotOf(const SpinWin& win) const {
  if (jackpots.set.empty() || win.setName != jackpots.set) return std::nullopt;
  // With firstCount 3 and two meters, 3 matches give meter 0, 4 give meter 1, and 2 or 5 give
  // none.
  const int meter = win.matches - jackpots.firstCount;
  if (meter < 0 || meter >= static_cast<int>(jackpots.restartValues.size())) return std::nullopt;
  return meter;
}

double FeatureRules::contributionPercentTotal() const {
  double total = 0.0;
  for (const float share : jackpots.contributionPercent) total += share;
  return total;
}

}  // namespace slots
