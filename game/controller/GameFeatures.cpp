#include "game/controller/GameFeatures.h"

#include "engine/credits/SlotCredits.h"
#include "engine/machine/Slot.h"
#include "game/progress/JackpotMeters.h"
#include "platform/GameObject.h"
#include "platform/services/Log.h"

namespace velmora {

int GameFeatures::freeSpinsFor(int matches) {
  switch (matches) {
    case 3: return 5;
    case 4: return 10;
    case 5: return 15;
    default: return 0;
  }
}

std::optional<int> GameFeatures::jackpotOf(const slots::SpinWin& win) {
  if (win.setName != kJackpotSetName) return std::nullopt;
  const int meter = win.matches - kFirstJackpotMatches;
  if (meter < 0 || meter >= static_cast<int>(JackpotMeters::kKeys.size())) return std::nullopt;
  return meter;
}

void GameFeatures::onEnable() {
  slot_ = gameObject().getComponent<slots::Slot>();
  if (!slot_) {
    platform::log::error("GameFeatures: object \"" + gameObject().name + "\" carries no Slot; it does nothing");
    return;
  }
  slot_->setOutcomeFeatures(this);
  published_ = platform::connect(slot_->signals().OnSpinOutcome,
                                 [this](const slots::SpinOutcome& outcome) { restartPaidMeters(outcome); });
}

void GameFeatures::onDisable() {
  published_.reset();
  if (slot_) slot_->setOutcomeFeatures(nullptr);
}

std::optional<std::int64_t> GameFeatures::price(const slots::SpinWin& win, const slots::Wager& wager) const {
  const std::optional<int> meter = jackpotOf(win);
  if (!meter || !jackpots) return std::nullopt;
  return jackpots->payAt(*meter, wager.betPerLine);
}

void GameFeatures::award(const slots::SpinWin& win, slots::SpinOutcome& outcome) const {
  if (win.setName == kFreeSpinsSet) outcome.freeSpins += freeSpinsFor(win.matches);
  if (win.setName == kBonusGameSet && win.matches == 3) outcome.bonusGame = true;
}

void GameFeatures::restartPaidMeters(const slots::SpinOutcome& outcome) {
  if (!jackpots) return;
  bool paid = false;
  for (const slots::SpinWin& win : outcome.wins) {
    if (const std::optional<int> meter = jackpotOf(win)) {
      jackpots->ResetScatter(*meter);
      paid = true;
    }
  }
  // Saved with the win the machine pays next.
  if (paid && slot_->refs().credits && slot_->refs().credits->persistant) jackpots->SaveScatters();
}

}  // namespace velmora
