/*
 * Writes the game screen's labels and runs their counts and fades as tweens on the owner's object.
 * The tween callbacks capture this, so the labels must live as long as those tweens. start() has
 * to come first, since it finds the CanvasGroup that the caption fades write to. Any label may be
 * missing; its text is then skipped.
 */
#include "game/hud/GameLabels.h"

#include <algorithm>
#include <cmath>

#include "engine/credits/SlotCredits.h"
#include "game/controller/ScopedTween.h"
#include "game/settings/PlayerSettings.h"
#include "platform/CanvasGroup.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Stage.h"
#include "platform/TextLabel.h"
#include "platform/services/NumberFormat.h"

namespace velmora {

void GameLabels::start() {
  if (texts_.LineWinText) {
    captionGroup_ = texts_.LineWinText->gameObject().getComponent<platform::CanvasGroup>();
    texts_.LineWinText->gameObject().setActive(false);
  }
  if (platform::GameObject* panel = freeSpinPanel()) panel->setActive(false);
  showLastWin(0);
}

// The panel is the parent of the text object, so hiding it also hides whatever else sits under
// that parent.
platform::GameObject* GameLabels::freeSpinPanel() const {
  return texts_.FreeSpinsText ? texts_.FreeSpinsText->gameObject().parent() : nullptr;
}

void GameLabels::showTickets(std::int64_t shown) {
  if (texts_.TicketsText) texts_.TicketsText->text = platform::formatN0(shown);
  if (OnTicketsShown) OnTicketsShown(shown);
}

void GameLabels::updateTickets(int target) {
  platform::Tweens& tweens = owner_.stage().tweens();
  // Only a running count is left alone. The same target with no count running starts a new one,
  // which ends in another save.
  if (target == LastTickets && tweens.isKeyRunning("DecTickets", &owner_.gameObject())) return;
  // The count starts from the previous target, not from the number on screen: if a count from 100
  // to 150 is cut short by a target of 120, the new one runs from 150 to 120.
  const int old = LastTickets;
  LastTickets = target;
  showTickets(target);
  const platform::TweenId tween = scopedTween(
      owner_.gameObject(), "DecTickets", static_cast<float>(old), static_cast<float>(target), kTicketsCountSeconds,
      [this, old, target](float v) {
        // Kept between the two ends: a float rounds a balance near the top of an int past it.
        showTickets(std::clamp(static_cast<std::int64_t>(std::trunc(v)), std::int64_t{std::min(old, target)},
                               std::int64_t{std::max(old, target)}));
      },
      [this, target] {
        // A float does not hold every large balance exactly: the count ends on the balance itself.
        showTickets(target);
        PlayerSettings::Save();
      });
  // A rise ends at once when a tap finishes a win's count; the bet's fall runs its course.
  ticketsCountUp_ = target > old ? tween : platform::TweenId{};
}

bool GameLabels::finishTicketsCount() {
  platform::Tweens& tweens = owner_.stage().tweens();
  // The id is invalid after a fall or an unchanged balance, and inactive once the rise is over.
  if (!ticketsCountUp_.valid() || !tweens.isActive(ticketsCountUp_)) return false;
  tweens.complete(ticketsCountUp_);
  return true;
}

void GameLabels::showBet(const slots::SlotCredits& wallet) {
  if (texts_.TotalBetText) texts_.TotalBetText->text = "Total Bet: " + platform::formatN0(wallet.totalBet());
  if (texts_.BetText) texts_.BetText->text = platform::formatN0(wallet.betPerLine);
}

void GameLabels::showLastWin(std::int64_t amount) {
  if (texts_.LastWinText) texts_.LastWinText->text = "Last Win: " + platform::formatN0(amount);
}

void GameLabels::showFreeSpins(int count) {
  if (platform::GameObject* panel = freeSpinPanel()) panel->setActive(count > 0);
  // At 0 the old text stays in the label, out of sight under the hidden panel.
  if (count > 0 && texts_.FreeSpinsText) texts_.FreeSpinsText->text = "Free Spins: " + platform::formatN0(count);
}

void GameLabels::setCaptionAlpha(float alpha) {
  if (captionGroup_) captionGroup_->alpha = alpha;
}

void GameLabels::showCaption(const std::string& text) {
  if (texts_.LineWinText) {
    texts_.LineWinText->gameObject().setActive(true);
    // Alpha is zeroed as soon as the object is active, so the caption can't flash up at the alpha
    // left from last time.
    setCaptionAlpha(0.0f);
    // An empty text fades the previous caption in again.
    if (!text.empty()) texts_.LineWinText->text = text;
  }
  // Shares its key with fadeCaptionOut, so the later of the two replaces the other instead of both
  // writing the alpha.
  scopedTween(owner_.gameObject(), "LineWinTextCG", 0.0f, 1.0f, kCaptionFadeSeconds, [this](float v) { setCaptionAlpha(v); }, nullptr);
}

void GameLabels::fadeCaptionOut() {
  scopedTween(
      owner_.gameObject(), "LineWinTextCG", 1.0f, 0.0f, kCaptionFadeSeconds, [this](float v) { setCaptionAlpha(v); },
      [this] {
        if (texts_.LineWinText) texts_.LineWinText->gameObject().setActive(false);
      });
}

}  // namespace velmora
