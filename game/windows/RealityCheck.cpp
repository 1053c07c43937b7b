#include "game/windows/RealityCheck.h"

#include <utility>

#include "game/progress/PlaySession.h"
#include "game/screens/MessageBox.h"
#include "game/settings/PlayerSettings.h"

namespace velmora {

bool RealityCheck::isDue() const {
  if (PlayerSettings::RealityCheck <= 0) return false;
  if (PlaySession::SecondsPlayed - PlaySession::LastRealityCheckAt < PlayerSettings::RealityCheck * 60.0) return false;
  return hooks_.mayInterrupt();
}

void RealityCheck::open(std::function<void()> closed) {
  closed_ = std::move(closed);
  PlaySession::LastRealityCheckAt = PlaySession::SecondsPlayed;
  if (!windows_.MBPrefab || !windows_.Holder) {
    DONE_MessageBox(MessageBox::kOK);
    return;
  }
  MessageBox::Show(*windows_.MBPrefab, *windows_.Holder,
                   MessageBoxTexts::realityCheck(PlaySession::durationText(PlaySession::SecondsPlayed),
                                                 PlaySession::signedText(PlaySession::ResultOfPlay()),
                                                 PlaySession::signedText(PlaySession::BonusesReceived)),
                   [this](int answer) { DONE_MessageBox(answer); });
}

// Quit comes first: the step that waited for the box then finds the screen leaving, and no
// spin it would have begun takes a bet on the way to the title.
void RealityCheck::DONE_MessageBox(int answer) {
  if (answer != MessageBox::kOK) hooks_.quit();
  if (auto closed = std::exchange(closed_, nullptr)) closed();
}

}  // namespace velmora
