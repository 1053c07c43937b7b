// The daily bonus on the game screen: tested every frame, granted every 20 hours through a
// message box, paid when the player collects; the countdown until the next one.
#include "game/DailyBonusTimer.h"
#include "game/screens/MessageBox.h"
#include "engine/SlotCredits.h"
#include "game/GameController.h"
#include "platform/Stage.h"

namespace velmora {

void GameController::checkDailyBonus() {
  const platform::Ticks now = services().clock->now();
  if (DailyBonusTimer::grantIfDue(now) && MBPrefab && Holder) {
    MessageBox::Show(*MBPrefab, *Holder, MessageBoxTexts::dailyBonus(), [this](int answer) { DONE_MessageBox(answer); });
  }
  if (NextBonusText) NextBonusText->text = DailyBonusTimer::gameCountdown(services().clock->now());
}

void GameController::DONE_MessageBox(int /*answer*/) {
  if (Credits) {
    Credits->depositCredits(DailyBonusTimer::kAmount);
    // Stored at once, so that the bonus reaches the title screen and the next run even if the
    // player quits before the next bet.
    Credits->save();
  }
  UpdateTickets();
}

}  // namespace velmora
