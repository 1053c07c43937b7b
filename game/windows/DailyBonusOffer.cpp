#include "game/windows/DailyBonusOffer.h"

#include <utility>

#include "game/progress/DailyBonusTimer.h"
#include "game/screens/MessageBox.h"
#include "platform/Component.h"
#include "platform/Stage.h"
#include "platform/TextLabel.h"

namespace velmora {

// A bonus owed from before (granted on the title, or when the game last closed) is shown again.
bool DailyBonusOffer::isDue() const {
  return DailyBonusTimer::owed() || DailyBonusTimer::isDue(owner_.services().clock->now());
}

void DailyBonusOffer::open(std::function<void()> closed) {
  closed_ = std::move(closed);
  const bool granted = DailyBonusTimer::grantIfDue(owner_.services().clock->now()) || DailyBonusTimer::owed();
  if (!granted || !windows_.MBPrefab || !windows_.Holder) {
    close();
    return;
  }
  MessageBox::Show(*windows_.MBPrefab, *windows_.Holder, MessageBoxTexts::dailyBonus(),
                   [this](int answer) { DONE_MessageBox(answer); });
}

void DailyBonusOffer::showCountdown() {
  if (texts_.NextBonusText) texts_.NextBonusText->text = DailyBonusTimer::gameCountdown(owner_.services().clock->now());
}

void DailyBonusOffer::DONE_MessageBox(int /*answer*/) {
  // Paid and struck off in one save (the payer saves): lost or paid twice, never. Stored at once,
  // so that the bonus reaches the title screen and the next run even if the player quits before
  // the next bet.
  const bool owed = DailyBonusTimer::owed();
  if (owed) DailyBonusTimer::collect();
  payBonus_(owed ? DailyBonusTimer::kAmount : 0);
  close();
}

void DailyBonusOffer::close() {
  if (auto closed = std::exchange(closed_, nullptr)) closed();
}

}  // namespace velmora
