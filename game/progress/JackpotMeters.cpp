#include "game/progress/JackpotMeters.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/credits/Money.h"
#include "engine/credits/SlotCredits.h"
#include "engine/machine/Slot.h"
#include "game/controller/MachineLookup.h"
#include "platform/Stage.h"

namespace velmora {
namespace {

constexpr std::int64_t kMaxParts = std::numeric_limits<std::int64_t>::max() / 1000;

}  // namespace

int JackpotMeters::restartValue(int i) const {
  const auto k = static_cast<std::size_t>(i);
  return k < definition.restartValues.size() ? definition.restartValues[k] : kRestartValues[k];
}

double JackpotMeters::contributionPercent(int i) const {
  const auto k = static_cast<std::size_t>(i);
  return k < definition.contributionPercent.size() ? definition.contributionPercent[k] : 0.0;
}

std::int64_t JackpotMeters::payAt(int i, int betPerLine) const {
  // Exact to the credit: the fraction of a unit counts too at a bet of more than 1.
  const std::int64_t parts = parts_[static_cast<std::size_t>(i)];
  return slots::money::add(slots::money::times(parts / kPartsPerUnit, betPerLine),
                           (parts % kPartsPerUnit) * betPerLine / kPartsPerUnit);
}

void JackpotMeters::ResetScatter(int i) {
  parts_[static_cast<std::size_t>(i)] = std::int64_t{restartValue(i)} * kPartsPerUnit;
}

void JackpotMeters::setMeters(const std::array<std::int64_t, 3>& units) {
  for (std::size_t i = 0; i < parts_.size(); ++i) parts_[i] = std::clamp<std::int64_t>(units[i], 0, kMaxParts / kPartsPerUnit) * kPartsPerUnit;
}

void JackpotMeters::feed(const slots::Wager& wager) {
  for (std::size_t i = 0; i < parts_.size(); ++i) {
    const double share = contributionPercent(static_cast<int>(i)) / 100.0 * wager.linesPlayed;
    const auto parts = static_cast<std::int64_t>(std::llround(share * kPartsPerUnit));
    // A meter rests at the top of what it holds rather than wrapping round.
    parts_[i] = std::min(kMaxParts, parts_[i] + parts);
  }
}

void JackpotMeters::start() {
  for (int i = 0; i < 3; ++i) ResetScatter(i);
  slot = findMachine(scene(), machineName, "JackpotMeters");
  if (!slot) return;
  const bool persistent = slot->refs().credits && slot->refs().credits->persistant;
  if (persistent) {
    const platform::PreferenceStore& prefs = *services().prefs;
    for (std::size_t i = 0; i < parts_.size(); ++i) {
      if (!prefs.hasKey(kKeys[i])) continue;
      // A damaged (negative) stored value counts as the restart value.
      const int units = prefs.getInt(kKeys[i], restartValue(static_cast<int>(i)));
      const int part = prefs.getInt(kPartKeys[i], 0);
      if (units < 0) continue;
      parts_[i] = std::int64_t{units} * kPartsPerUnit + std::clamp<std::int64_t>(part, 0, kPartsPerUnit - 1);
    }
  }
  // Fed with the bet, before the spin's outcome is worked out and saved with it; a free spin
  // stakes nothing.
  spinTaken_ = platform::connect(slot->signals().OnSpinTaken, [this, persistent](const slots::Wager& wager, bool free) {
    if (free) return;
    feed(wager);
    if (persistent) SaveScatters();
  });
}

void JackpotMeters::SaveScatters() {
  platform::PreferenceStore& store = *services().prefs;
  for (std::size_t i = 0; i < parts_.size(); ++i) {
    const std::int64_t units = parts_[i] / kPartsPerUnit;
    store.setInt(kKeys[i], slots::money::toInt(units));
    store.setInt(kPartKeys[i], static_cast<int>(parts_[i] % kPartsPerUnit));
  }
}

}  // namespace velmora
