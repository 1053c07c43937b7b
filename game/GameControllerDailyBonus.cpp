// The daily bonus on the game screen: tested every frame, granted every 20 hours through a
// message box, paid when the player collects; the countdown until the next one.
#include "app/DailyBonusTimer.h"
#include "app/MessageBox.h"
#include "engine/SlotCredits.h"
#include "game/GameController.h"
#include "platform/Stage.h"

namespace velmora {

void GameController::checkDailyBonus() {
  const platform::Ticks now = services().clock->now();
  // A bonus owed from before (granted on the title, or when the game last closed) is shown again.
  if (!dailyBonusBoxShown_ && (DailyBonusTimer::grantIfDue(now) || DailyBonusTimer::owed()) && MBPrefab && Holder) {
    dailyBonusBoxShown_ = true;
    MessageBox::Show(*MBPrefab, *Holder, MessageBoxTexts::dailyBonus(), [this](int answer) { DONE_MessageBox(answer); });
  }
  if (NextBonusText) NextBonusText->text = DailyBonusTimer::gameCountdown(services().clock->now());
}

void GameController::DONE_MessageBox(int /*answer*/) {
  dailyBonusBoxShown_ = false;
  if (!DailyBonusTimer::owed()) return;  // collected already
  DailyBonusTimer::collect();
  if (Credits) {
    // Paid and struck off in one save.
    Credits->depositCredits(DailyBonusTimer::kAmount);
    // Stored at once, so that the bonus reaches the title screen and the next run even if the
    // player quits before the next bet.
    Credits->save();
  }
  UpdateTickets();
}

}  // namespace velmora
