#include "game/windows/DailyBonusOffer.h"

#include <utility>

#include "engine/credits/SlotCredits.h"
#include "game/progress/DailyBonusTimer.h"
#include "game/controller/GameController.h"
#include "game/screens/MessageBox.h"
#include "platform/Stage.h"

namespace velmora {

// A bonus owed from before (granted on the title, or when the game last closed) is shown again.
bool DailyBonusOffer::isDue() const {
  return DailyBonusTimer::owed() || DailyBonusTimer::isDue(c_.services().clock->now());
}

void DailyBonusOffer::open(std::function<void()> closed) {
  closed_ = std::move(closed);
  const bool granted = DailyBonusTimer::grantIfDue(c_.services().clock->now()) || DailyBonusTimer::owed();
  if (!granted || !c_.parts.windows.MBPrefab || !c_.parts.windows.Holder) {
    close();
    return;
  }
  MessageBox::Show(*c_.parts.windows.MBPrefab, *c_.parts.windows.Holder, MessageBoxTexts::dailyBonus(),
                   [this](int answer) { DONE_MessageBox(answer); });
}

void DailyBonusOffer::showCountdown() {
  if (c_.parts.texts.NextBonusText) c_.parts.texts.NextBonusText->text = DailyBonusTimer::gameCountdown(c_.services().clock->now());
}

void DailyBonusOffer::DONE_MessageBox(int /*answer*/) {
  if (c_.parts.Credits && DailyBonusTimer::owed()) {
    // Paid and struck off in one save: lost or paid twice, never. Stored at once, so that the
    // bonus reaches the title screen and the next run even if the player quits before the next
    // bet.
    DailyBonusTimer::collect();
    c_.parts.Credits->depositCredits(DailyBonusTimer::kAmount);
    c_.parts.Credits->save();
  }
  c_.UpdateTickets();
  close();
}

void DailyBonusOffer::close() {
  if (auto closed = std::exchange(closed_, nullptr)) closed();
}

}  // namespace velmora
