/*
 * Copies the current values of the machine, the leveling and the jackpots into labels every frame,
 * without listening to any events. start fills them once; update then picks the win labels' text
 * from the machine's state before it refreshes the account and jackpot figures. The screen can
 * take over the credits label through showCredits, after which the refreshes leave it alone.
 */
#include "game/SunportGUI.h"

#include "engine/Slot.h"
#include "engine/SlotCredits.h"
#include "engine/display/SlotWins.h"
#include "game/Leveling.h"
#include "game/MachineLookup.h"
#include "game/Scatters.h"
#include "platform/TextLabel.h"
#include "platform/services/NumberFormat.h"

namespace velmora {
namespace {

// Runs every frame: a label is only written when its text changes.
void show(platform::TextLabel* label, std::string_view text) {
  if (label && label->text != text) label->text = text;
}

}  // namespace

void SunportGUI::start() {
  slot = findMachine(scene(), machineName, "SunportGUI");
  if (!slot) return;
  refreshWon();
  refreshAccount();
  refreshJackpots();
}

// Needs slot: start and update both return before calling this when the machine was not found.
void SunportGUI::refreshWon() {
  if (slot->refs.credits) show(won, platform::formatN0(slot->refs.credits->lastWin));
}

void SunportGUI::refreshAccount() {
  if (slot->refs.credits) {
    if (!creditsFollowScreen_) show(credits, platform::formatN0(slot->refs.credits->totalCreditsReadout()));
    show(bet, platform::formatN0(slot->refs.credits->totalBet()));
    show(lines, platform::formatN0(slot->refs.credits->linesPlayed));
  }
  if (leveling) show(level, platform::formatN0(leveling->GetLevel()));
}

void SunportGUI::showCredits(std::int64_t shown) {
  creditsFollowScreen_ = true;
  show(credits, platform::formatN0(shown));
}

void SunportGUI::refreshJackpots() {
  if (!scatters) return;
  show(scatter5, platform::formatCurrencyUsd0(scatters->GetScatter(0)));
  show(scatter6, platform::formatCurrencyUsd0(scatters->GetScatter(1)));
  show(scatter7, platform::formatCurrencyUsd0(scatters->GetScatter(2)));
}

void SunportGUI::update(float /*dt*/) {
  if (!slot) return;
  if (slot->state != slots::SlotState::playingwins) {
    // Outside the win display, any state other than spinning blanks the last win.
    show(won, slot->state == slots::SlotState::spinning ? kGoodLuck : std::string_view());
    show(winReadout, {});
  } else {
    // The early return below skips the account and jackpot refreshes as well, so every label keeps
    // its text for that frame.
    const slots::SlotWins* wins = slot->refs.wins;
    // The machine has just begun showing wins and none is up yet: leave the labels as they are.
    if (!wins || !wins->currentWin) return;
    // Between two wins only the readout goes blank; the won amount stays up.
    show(winReadout, wins->isBetweenWins() ? std::string_view() : std::string_view(wins->currentWin->readout));
    refreshWon();
  }
  refreshAccount();
  refreshJackpots();
}

}  // namespace velmora
