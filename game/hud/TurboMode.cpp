#include "game/hud/TurboMode.h"

#include "engine/machine/Slot.h"
#include "engine/display/SlotWins.h"
#include "platform/services/Services.h"

namespace velmora {

void TurboMode::start() {
  if (SlotGame && SlotGame->refs().wins) {
    showWinTime_ = SlotGame->refs().wins->showWinTime;
    delayBetweenWins_ = SlotGame->refs().wins->delayBetweenShowingWins;
  }
  on_ = services().prefs && services().prefs->getInt(kKey, 0) == 1;
  if (Switch) Switch->setIsOnWithoutNotify(on_);
  apply();
}

void TurboMode::SELECT_Turbo(bool on) {
  on_ = on;
  apply();
  if (services().prefs) {
    services().prefs->setInt(kKey, on ? 1 : 0);
    services().prefs->flush();
  }
}

void TurboMode::setForThisRun(bool on) {
  on_ = on;
  if (Switch) Switch->setIsOnWithoutNotify(on_);
  apply();
}

// A reel under way keeps the step time it began with; the win display takes the new times at once.
void TurboMode::apply() {
  if (!SlotGame) return;
  const float scale = on_ ? kTimeScale : 1.0f;
  SlotGame->setTimeScale(scale);
  if (slots::SlotWins* wins = SlotGame->refs().wins) {
    wins->showWinTime = showWinTime_ * scale;
    wins->delayBetweenShowingWins = delayBetweenWins_ * scale;
  }
}

}  // namespace velmora
