#include "game/windows/AdOffer.h"

#include <string>
#include <utility>

#include "engine/credits/SlotCredits.h"
#include "game/ads/AdViewer.h"
#include "game/controller/GameController.h"
#include "game/progress/GameRecall.h"
#include "game/settings/PlayerSettings.h"
#include "game/controller/ScopedTween.h"
#include "game/bonus/AdBonusGame.h"
#include "game/bonus/MiniGame.h"
#include "game/screens/MessageBox.h"
#include "platform/Stage.h"
#include "platform/services/Log.h"

namespace velmora {
namespace {

constexpr platform::Ticks kRetryDelay = platform::kTicksPerMinute;
constexpr float kPrizeWaitSeconds = 1.0f;

}  // namespace

void AdOffer::checkAdOffer() {
  const platform::Ticks now = c_.services().clock->now();
  // A wait longer than the offers' interval means the device clock was set back: it counts
  // from now, rather than keep the offers away until the clock catches up.
  const platform::Ticks interval = GameController::NextAdTime * platform::kTicksPerMinute;
  if (PlayerSettings::NextAdTimeStamp - now > interval) PlayerSettings::NextAdTimeStamp = now + interval;
  if (!(PlayerSettings::NextAdTimeStamp < now) || c_.NeedsAd) return;
  PlayerSettings::NextAdTimeStamp = now + kRetryDelay;
  if (c_.Ads && c_.Ads->GetAdAvailable()) {
    c_.NeedsAd = true;
  } else {
    PlayerSettings::NextAdTimeStamp = now + GameController::NextAdTime * platform::kTicksPerMinute;
  }
}

bool AdOffer::isDue() const { return c_.NeedsAd; }

void AdOffer::open(std::function<void()> closed) {
  closed_ = std::move(closed);
  if (!c_.parts.windows.MBPrefab || !c_.parts.windows.Holder) {
    DONE_MessageBox_Bonus(MessageBox::kCancel);  // nowhere to offer it: as if skipped
    return;
  }
  MessageBox::Show(*c_.parts.windows.MBPrefab, *c_.parts.windows.Holder, MessageBoxTexts::rewardOffer(),
                   [this](int answer) { DONE_MessageBox_Bonus(answer); });
}

void AdOffer::hideAdBonus() {
  if (c_.parts.windows.AdBonus) c_.parts.windows.AdBonus->gameObject().setActive(false);
}

// Already playing (the offer was declined), it goes on rather than start again.
void AdOffer::restoreBackgroundSound() {
  if (!c_.parts.sounds.BackgroundSound) return;
  if (!c_.parts.sounds.BackgroundSound->isPlaying()) c_.parts.sounds.BackgroundSound->play();
  c_.parts.sounds.BackgroundSound->setVolume(PlayerSettings::SoundVolume);
}

void AdOffer::endAdOfferWithoutPrize() {
  restoreBackgroundSound();
  c_.NeedsAd = false;
  PlayerSettings::NextAdTimeStamp = c_.services().clock->now() + GameController::NextAdTime * platform::kTicksPerMinute;
  PlayerSettings::Save();
  close();
  c_.NextSpin();
}

void AdOffer::DONE_MessageBox_Bonus(int Answer) {
  if (Answer != MessageBox::kOK) {
    endAdOfferWithoutPrize();
    return;
  }
  if (c_.parts.sounds.BackgroundSound) c_.parts.sounds.BackgroundSound->stop();
  watchAd();
}

void AdOffer::watchAd() {
  if (!c_.Ads) {
    OnAdComplete(false);
    return;
  }
  // The viewer outlives scenes: its answer may come after this screen (and so this offer) has
  // gone.
  c_.Ads->ViewAd([this, screen = c_.alive()](bool succeeded) {
    if (auto c = screen.lock(); c && *c) OnAdComplete(succeeded);
  });
}

void AdOffer::OnAdComplete(bool Succeeded) {
  if (!Succeeded) {
    // The timer keeps the minute it was given when the offer came due: a new offer can come
    // about a minute later.
    restoreBackgroundSound();
    c_.NeedsAd = false;
    close();
    c_.NextSpin();
    return;
  }
  if (!c_.parts.windows.AdBonus) {
    endAdOfferWithoutPrize();
    return;
  }
  c_.parts.windows.AdBonus->Begin([this](int amount) { DONE_AdBonus(amount); });
  c_.NeedsAd = false;
}

void AdOffer::DONE_AdBonus(int Amount) {
  PlayerSettings::NextAdTimeStamp = c_.services().clock->now() + GameController::NextAdTime * platform::kTicksPerMinute;
  PlayerSettings::Save();
  c_.NeedsAd = false;
  restoreBackgroundSound();
  platform::log::info("Ad Bonus: " + std::to_string(Amount));
  if (Amount <= 0) {
    platform::log::info("Starting ad bonus minigame");
    // The offer stays open through its bonus game, and closes before the game's win is shown.
    if (c_.parts.windows.Minigame) {
      c_.parts.windows.Minigame->Begin(
          [this](int amount) {
            close();
            c_.DONE_Minigame(amount);
          },
          GameController::kAdBonusGameBet);
    } else {
      close();
      c_.DONE_Minigame(0);
    }
    return;
  }
  if (c_.parts.Recall) c_.parts.Recall->adPrize(Amount);
  if (c_.parts.Credits) {
    c_.parts.Credits->depositCredits(Amount);
    c_.parts.Credits->save();  // stored at once, like every prize of the screen
  }
  c_.UpdateTickets();
  scopedTween(c_.gameObject(), "NextSpinWait", 1.0f, 0.0f, kPrizeWaitSeconds, nullptr, [this] {
    close();
    c_.NextSpin();
  });
}

void AdOffer::close() {
  if (auto closed = std::exchange(closed_, nullptr)) closed();
}

}  // namespace velmora
