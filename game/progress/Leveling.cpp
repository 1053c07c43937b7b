#include "game/progress/Leveling.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/machine/Slot.h"
#include "engine/credits/Money.h"
#include "engine/credits/SlotCredits.h"
#include "game/controller/MachineLookup.h"
#include "platform/GameObject.h"
#include "platform/Stage.h"
#include "platform/services/Log.h"

namespace velmora {
namespace {

constexpr std::int64_t kIntMax = std::numeric_limits<int>::max();

// Experience near the top of the int range would put the next level's threshold past it.
int clampedInt(std::int64_t value) { return static_cast<int>(std::min(value, kIntMax)); }

}  // namespace

int Leveling::computeLevel() {
  if (xpBase <= 0) {
    xpToNext = 0;
    xpToCurrent = 0;
    percentToNext = 0.0f;
    return 0;
  }
  const int q = currentXP / xpBase;
  // Single precision on purpose: the level thresholds players have reached stay where they were.
  const int level = q < 0 ? 1 : static_cast<int>(std::sqrt(static_cast<float>(q))) + 1;
  const std::int64_t base = xpBase;
  xpToNext = clampedInt(std::int64_t{level} * level * base);
  xpToCurrent = clampedInt(std::int64_t{level - 1} * (level - 1) * base);
  percentToNext = xpToNext > xpToCurrent
                      ? static_cast<float>(currentXP - xpToCurrent) / static_cast<float>(xpToNext - xpToCurrent)
                      : 1.0f;
  return level;
}

int Leveling::GetLevel() { return computeLevel(); }

void Leveling::AwardXp(int amount) {
  currentXP = clampedInt(std::int64_t{currentXP} + amount);
  computeLevel();
  showMeter();
  services().prefs->setInt(kCurrentXPKey, currentXP);
}

void Leveling::showMeter() {
  if (xpMeter) xpMeter->transform().localScale = {percentToNext, 1.0f, 1.0f};
}

void Leveling::start() {
  if (xpBase <= 0) {
    platform::log::error("Leveling: xpBase is " + std::to_string(xpBase) +
                         ", so there is no level curve; the level reads 0");
  }
  slot = findMachine(scene(), machineName, "Leveling");
  listen();
  if (!slot || !slot->refs().credits || !slot->refs().credits->persistant) return;
  computeLevel();
  // A negative stored value can only be damage; experience never falls.
  AwardXp(std::max(0, services().prefs->getInt(kCurrentXPKey, 0)));
  if (xpMeter) {
    xpMeter->setActive(false);
    xpMeter->setActive(true);
  }
}

void Leveling::listen() {
  if (!slot || !isActiveAndEnabled()) return;
  // Saved with the bet; a spin played again after a cut (a quit or a kill mid-spin) is not taken
  // again, so it earns nothing more.
  spinTaken_ = platform::connect(slot->signals().OnSpinTaken, [this](const slots::Wager& wager, bool) {
    AwardXp(slots::money::toInt(wager.total()));
  });
}

// Found at start; heard again once enabled after a disable.
void Leveling::onEnable() { listen(); }

void Leveling::onDisable() { spinTaken_.reset(); }

}  // namespace velmora
