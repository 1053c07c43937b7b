#include "game/hud/HudReadouts.h"

#include "engine/machine/Slot.h"
#include "engine/credits/SlotCredits.h"
#include "engine/display/SlotWins.h"
#include "game/progress/Leveling.h"
#include "game/controller/MachineLookup.h"
#include "game/progress/JackpotMeters.h"
#include "platform/TextLabel.h"
#include "platform/services/NumberFormat.h"

namespace velmora {
namespace {

// Runs every frame: a label is only written when its text changes.
void show(platform::TextLabel* label, std::string_view text) {
  if (label && label->text != text) label->text = text;
}

}  // namespace

void HudReadouts::start() {
  slot = findMachine(scene(), machineName, "HudReadouts");
  if (!slot) return;
  refreshWon();
  refreshAccount();
  refreshJackpots();
}

void HudReadouts::refreshWon() {
  if (slot->refs().credits) show(won, platform::formatN0(slot->refs().credits->lastWin));
}

void HudReadouts::refreshAccount() {
  if (slot->refs().credits) {
    if (!creditsFollowScreen_) show(credits, platform::formatN0(slot->creditsReadout()));
    show(bet, platform::formatN0(slot->refs().credits->totalBet()));
    show(lines, platform::formatN0(slot->refs().credits->linesPlayed));
  }
  if (leveling) show(level, platform::formatN0(leveling->GetLevel()));
}

void HudReadouts::showCredits(std::int64_t shown) {
  creditsFollowScreen_ = true;
  show(credits, platform::formatN0(shown));
}

void HudReadouts::refreshJackpots() {
  if (!scatters) return;
  // What each meter pays at the bet the player has chosen.
  const int bet = slot->refs().credits ? slot->refs().credits->betPerLine : 1;
  show(scatter5, platform::formatCurrencyUsd0(scatters->payAt(0, bet)));
  show(scatter6, platform::formatCurrencyUsd0(scatters->payAt(1, bet)));
  show(scatter7, platform::formatCurrencyUsd0(scatters->payAt(2, bet)));
}

void HudReadouts::update(float /*dt*/) {
  if (!slot) return;
  if (slot->state() != slots::SlotState::playingwins) {
    show(won, slot->state() == slots::SlotState::spinning ? kGoodLuck : std::string_view());
    show(winReadout, {});
  } else {
    const slots::SlotWins* wins = slot->refs().wins;
    // The machine has just begun showing wins and none is up yet: leave the labels as they are.
    if (!wins || !wins->currentWin) return;
    show(winReadout, wins->isBetweenWins() ? std::string_view() : std::string_view(wins->currentWin->readout));
    refreshWon();
  }
  refreshAccount();
  refreshJackpots();
}

}  // namespace velmora
