/*
 * Tweens a counter from 0 to the amount won and works the readout out from it on demand, never
 * changing the wallet. The balance must already have risen by added when a count begins, or the
 * readout dips too low. Spin wins and bonuses share one tween and one set of fields, differing in
 * duration and signals.
 */
#include "engine/display/CreditCountUp.h"

#include <algorithm>

#include "engine/credits/Money.h"
#include "engine/credits/SlotCredits.h"
#include "engine/machine/Slot.h"
#include "platform/GameObject.h"
#include "platform/Stage.h"

namespace slots {

void CreditCountUp::awake() { slot_ = gameObject().getComponent<Slot>(); }

void CreditCountUp::countWin(int amount, int added) {
  const float scale = slot_ != nullptr ? slot_->timeScale() : 1.0f;
  // A win of 50 takes 2.5 seconds before scaling; 40 or less takes 2, 60 or more 3.
  begin(amount, added, std::clamp(static_cast<float>(amount) * 0.05f, 2.0f, 3.0f) * scale, false);
  if (slot_ != nullptr) slot_->signals().OnBeginCreditWinCountOff.raise(SlotSignalKey{}, amount);
}

void CreditCountUp::countBonus(int amount, int added) {
  begin(amount, added, std::clamp(static_cast<float>(amount) * 0.0005f, 2.0f, 3.0f), true);
  if (slot_ != nullptr) slot_->signals().OnBeginCreditBonusCountOff.raise(SlotSignalKey{}, amount);
}

void CreditCountUp::begin(int amount, int added, float seconds, bool bonus) {
  // Must come before the fields are set: completing the old tween runs completed(), which zeroes
  // them.
  finish();
  queue_ = amount;
  added_ = added;
  counted_ = 0;
  tween_ = stage().tweens().intValue(
      [this] { return counted_; }, [this](int v) { counted_ = v; }, amount, seconds, platform::Ease::Linear,
      [this, bonus] { completed(bonus); }, &gameObject());
}

void CreditCountUp::completed(bool bonus) {
  // Cleared before the signals, so handlers already read the full balance.
  queue_ = 0;
  added_ = 0;
  counted_ = 0;
  if (slot_ == nullptr) return;
  if (bonus) {
    slot_->signals().OnCompletedBonusCreditCountOff.raise(SlotSignalKey{});
  } else {
    const SlotCredits* wallet = slot_->refs().credits;
    slot_->signals().OnCompletedCreditCountOff.raise(SlotSignalKey{}, wallet != nullptr ? wallet->lastWin : 0);
  }
}

void CreditCountUp::finish() {
  if (isCounting()) stage().tweens().complete(tween_);
}

bool CreditCountUp::isCounting() const { return tween_.valid() && stage().tweens().isActive(tween_); }

int CreditCountUp::readout() const {
  const SlotCredits* wallet = slot_ != nullptr ? slot_->refs().credits : nullptr;
  const std::int64_t balance = wallet != nullptr ? wallet->totalCredits() : 0;
  // With balance 1050, added 50 and counted 20, this shows 1020.
  return money::toInt(balance - added_ + counted_);
}

}  // namespace slots
