#include "game/windows/RealityCheck.h"

#include <utility>

#include "engine/machine/Slot.h"
#include "engine/credits/SlotCredits.h"
#include "game/controller/GameController.h"
#include "game/settings/PlayerSettings.h"
#include "game/progress/PlaySession.h"
#include "game/bonus/MiniGame.h"
#include "game/screens/MessageBox.h"

namespace velmora {

bool RealityCheck::isDue() const {
  if (PlayerSettings::RealityCheck <= 0) return false;
  if (PlaySession::SecondsPlayed - PlaySession::LastRealityCheckAt < PlayerSettings::RealityCheck * 60.0) return false;
  if (c_.NeedsMiniGame || (c_.parts.windows.Minigame && c_.parts.windows.Minigame->gameObject().activeSelf())) return false;
  // Over a turning reel the box would hide the outcome: it waits for the spin to stop.
  const slots::Slot* slot = c_.parts.SlotGame;
  return !slot || (slot->state != slots::SlotState::spinning && slot->state != slots::SlotState::snapping);
}

void RealityCheck::open(std::function<void()> closed) {
  closed_ = std::move(closed);
  PlaySession::LastRealityCheckAt = PlaySession::SecondsPlayed;
  if (!c_.parts.windows.MBPrefab || !c_.parts.windows.Holder) {
    DONE_MessageBox(MessageBox::kOK);
    return;
  }
  const std::int64_t balance = c_.parts.Credits ? c_.parts.Credits->totalCredits() : PlaySession::StartBalance;
  MessageBox::Show(*c_.parts.windows.MBPrefab, *c_.parts.windows.Holder,
                   MessageBoxTexts::realityCheck(PlaySession::durationText(PlaySession::SecondsPlayed),
                                                 PlaySession::signedText(PlaySession::Net(balance))),
                   [this](int answer) { DONE_MessageBox(answer); });
}

void RealityCheck::DONE_MessageBox(int answer) {
  if (auto closed = std::exchange(closed_, nullptr)) closed();
  if (answer != MessageBox::kOK) {
    if (c_.parts.buttons.AutoSpin && c_.parts.buttons.AutoSpin->isOn()) c_.parts.buttons.AutoSpin->setIsOnWithoutNotify(false);
    c_.CLICK_Quit();
  }
}

}  // namespace velmora
