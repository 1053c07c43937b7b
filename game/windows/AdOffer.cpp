#include "game/windows/AdOffer.h"

#include <string>
#include <utility>

#include "game/ads/AdViewer.h"
#include "game/bonus/AdBonusGame.h"
#include "game/bonus/MiniGame.h"
#include "game/controller/ScopedTween.h"
#include "game/screens/MessageBox.h"
#include "game/settings/PlayerSettings.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Stage.h"
#include "platform/services/Log.h"

namespace velmora {
namespace {

constexpr platform::Ticks kRetryDelay = platform::kTicksPerMinute;
constexpr platform::Ticks kInterval = AdOffer::NextAdTime * platform::kTicksPerMinute;
constexpr float kPrizeWaitSeconds = 1.0f;

}  // namespace

void AdOffer::setNextOffer() { PlayerSettings::NextAdTimeStamp = owner_.services().clock->now() + kInterval; }

void AdOffer::checkAdOffer() {
  const platform::Ticks now = owner_.services().clock->now();
  // A wait longer than the offers' interval means the device clock was set back: it counts
  // from now, rather than keep the offers away until the clock catches up.
  if (PlayerSettings::NextAdTimeStamp - now > kInterval) PlayerSettings::NextAdTimeStamp = now + kInterval;
  if (!(PlayerSettings::NextAdTimeStamp < now) || NeedsAd) return;
  PlayerSettings::NextAdTimeStamp = now + kRetryDelay;
  if (ads_ && ads_->GetAdAvailable()) {
    NeedsAd = true;
  } else {
    PlayerSettings::NextAdTimeStamp = now + kInterval;
  }
}

void AdOffer::open(std::function<void()> closed) {
  closed_ = std::move(closed);
  if (!windows_.MBPrefab || !windows_.Holder) {
    DONE_MessageBox_Bonus(MessageBox::kCancel);  // nowhere to offer it: as if skipped
    return;
  }
  MessageBox::Show(*windows_.MBPrefab, *windows_.Holder, MessageBoxTexts::rewardOffer(),
                   [this](int answer) { DONE_MessageBox_Bonus(answer); });
}

void AdOffer::hideAdBonus() {
  if (windows_.AdBonus) windows_.AdBonus->gameObject().setActive(false);
}

// Already playing (the offer was declined), it goes on rather than start again.
void AdOffer::restoreBackgroundSound() {
  platform::AudioSource* background = sounds_.BackgroundSound;
  if (!background) return;
  if (!background->isPlaying()) background->play();
  background->setVolume(PlayerSettings::SoundVolume);
}

void AdOffer::endAdOfferWithoutPrize() {
  restoreBackgroundSound();
  NeedsAd = false;
  setNextOffer();
  PlayerSettings::Save();
  close();
  hooks_.goOn();
}

void AdOffer::DONE_MessageBox_Bonus(int Answer) {
  if (Answer != MessageBox::kOK) {
    endAdOfferWithoutPrize();
    return;
  }
  if (sounds_.BackgroundSound) sounds_.BackgroundSound->stop();
  watchAd();
}

void AdOffer::watchAd() {
  if (!ads_) {
    OnAdComplete(false);
    return;
  }
  // The viewer outlives scenes: its answer may come after this screen (and so this offer) has
  // gone.
  ads_->ViewAd([offer = std::weak_ptr<AdOffer*>(self_)](bool succeeded) {
    if (auto o = offer.lock(); o && *o) (*o)->OnAdComplete(succeeded);
  });
}

void AdOffer::OnAdComplete(bool Succeeded) {
  if (!Succeeded) {
    // The timer keeps the minute it was given when the offer came due: a new offer can come
    // about a minute later.
    restoreBackgroundSound();
    NeedsAd = false;
    close();
    hooks_.goOn();
    return;
  }
  if (!windows_.AdBonus) {
    endAdOfferWithoutPrize();
    return;
  }
  windows_.AdBonus->Begin([this](int amount) { DONE_AdBonus(amount); });
  NeedsAd = false;
}

void AdOffer::DONE_AdBonus(int Amount) {
  setNextOffer();
  PlayerSettings::Save();
  NeedsAd = false;
  restoreBackgroundSound();
  platform::log::info("Ad Bonus: " + std::to_string(Amount));
  if (Amount <= 0) {
    platform::log::info("Starting ad bonus minigame");
    // The offer stays open through its bonus game, and closes before the game's win is shown.
    if (windows_.Minigame) {
      windows_.Minigame->Begin(
          [this](int amount) {
            close();
            hooks_.bonusGamePlayed(amount);
          },
          kAdBonusGameBet);
    } else {
      close();
      hooks_.bonusGamePlayed(0);
    }
    return;
  }
  hooks_.payPrize(Amount);
  scopedTween(owner_.gameObject(), "NextSpinWait", 1.0f, 0.0f, kPrizeWaitSeconds, nullptr, [this] {
    close();
    hooks_.goOn();
  });
}

void AdOffer::close() {
  if (auto closed = std::exchange(closed_, nullptr)) closed();
}

}  // namespace velmora
