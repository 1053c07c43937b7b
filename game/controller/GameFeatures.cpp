/*
 * Ties the feature rules to the Slot on the same object while the component is enabled. The slot
 * reaches price and award through the OutcomeFeatures interface, and its OnSpinOutcome signal then
 * restarts the meters of the jackpots won.
 */
#include "game/controller/GameFeatures.h"

#include "engine/credits/SlotCredits.h"
#include "engine/machine/Slot.h"
#include "game/progress/JackpotMeters.h"
#include "platform/GameObject.h"
#include "platform/services/Log.h"

namespace velmora {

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
  const std::optional<int> meter = rules.jackpotOf(win);
  if (!meter || !jackpots) return std::nullopt;
  return jackpots->payAt(*meter, wager.betPerLine);
}

void GameFeatures::award(const slots::SpinWin& win, slots::SpinOutcome& outcome) const {
  // Adds to what the spin's other wins gave: wins of 5 and 10 free spins make 15. The bonus game
  // is a flag, so two such wins still owe one game.
  outcome.freeSpins += rules.freeSpinsFor(win);
  if (rules.startsBonusGame(win)) outcome.bonusGame = true;
}

void GameFeatures::restartPaidMeters(const slots::SpinOutcome& outcome) {
  if (!jackpots) return;
  bool paid = false;
  for (const slots::SpinWin& win : outcome.wins) {
    if (const std::optional<int> meter = rules.jackpotOf(win)) {
      jackpots->ResetScatter(*meter);
      paid = true;
    }
  }
  // Saved with the win the machine pays next.
  if (paid && slot_->refs().credits && slot_->refs().credits->persistant) jackpots->SaveScatters();
}

}  // namespace velmora
