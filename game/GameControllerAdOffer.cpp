// The rewarded-ad offer of the game screen. A per-frame timer only marks the offer as due;
// NextSpin opens it, so it never interrupts a spin or a bonus game. A watched video leads to the
// ad bonus pick game, whose prize is credits or a turn at the bonus game with a bet of 25.
#include <string>
#include <utility>

#include "game/AdViewer.h"
#include "game/GlobalVars.h"
#include "game/screens/MessageBox.h"
#include "engine/SlotCredits.h"
#include "game/GameController.h"
#include "platform/Stage.h"
#include "game/ScopedTween.h"
#include "game/bonus/AdBonusGame.h"
#include "game/bonus/MiniGame.h"
#include "platform/services/Log.h"

namespace velmora {
namespace {

constexpr platform::Ticks kRetryDelay = platform::kTicksPerMinute;
constexpr float kPrizeWaitSeconds = 1.0f;

}  // namespace

void GameController::checkAdOffer() {
  const platform::Ticks now = services().clock->now();
  if (!(GlobalVars::NextAdTimeStamp < now) || NeedsAd) return;
  GlobalVars::NextAdTimeStamp = now + kRetryDelay;
  if (Ads && Ads->GetAdAvailable()) {
    NeedsAd = true;
  } else {
    GlobalVars::NextAdTimeStamp = now + NextAdTime * platform::kTicksPerMinute;
  }
}

void GameController::hideAdBonus() {
  if (AdBonus) AdBonus->gameObject().setActive(false);
}

// Already playing (the offer was declined), it goes on rather than start again.
void GameController::restoreBackgroundSound() {
  if (!BackgroundSound) return;
  if (!BackgroundSound->isPlaying()) BackgroundSound->play();
  BackgroundSound->setVolume(GlobalVars::SoundVolume);
}

void GameController::endAdOfferWithoutPrize() {
  restoreBackgroundSound();
  NeedsAd = false;
  GlobalVars::NextAdTimeStamp = services().clock->now() + NextAdTime * platform::kTicksPerMinute;
  GlobalVars::Save();
  NextSpin();
}

void GameController::DONE_MessageBox_Bonus(int Answer) {
  if (Answer != MessageBox::kOK) {
    endAdOfferWithoutPrize();
    return;
  }
  if (BackgroundSound) BackgroundSound->stop();
  watchAd();
}

void GameController::watchAd() {
  if (!Ads) {
    OnAdComplete(false);
    return;
  }
  // The viewer outlives scenes: its answer may come after this screen has gone.
  std::weak_ptr<GameController*> controller = self_;
  Ads->ViewAd([controller](bool succeeded) {
    if (auto c = controller.lock(); c && *c) (*c)->OnAdComplete(succeeded);
  });
}

void GameController::OnAdComplete(bool Succeeded) {
  if (!Succeeded) {
    // The timer keeps the minute it was given when the offer came due: a new offer can come
    // about a minute later.
    restoreBackgroundSound();
    NeedsAd = false;
    NextSpin();
    return;
  }
  if (!AdBonus) {
    endAdOfferWithoutPrize();
    return;
  }
  AdBonus->Begin([this](int amount) { DONE_AdBonus(amount); });
  NeedsAd = false;
}

void GameController::DONE_AdBonus(int Amount) {
  GlobalVars::NextAdTimeStamp = services().clock->now() + NextAdTime * platform::kTicksPerMinute;
  GlobalVars::Save();
  NeedsAd = false;
  restoreBackgroundSound();
  platform::log::info("Ad Bonus: " + std::to_string(Amount));
  if (Amount <= 0) {
    platform::log::info("Starting ad bonus minigame");
    if (Minigame) {
      Minigame->Begin([this](int amount) { DONE_Minigame(amount); }, kAdBonusGameBet);
    } else {
      DONE_Minigame(0);
    }
    return;
  }
  if (Credits) {
    Credits->depositCredits(Amount);
    Credits->save();  // stored at once, like every prize of the screen
  }
  UpdateTickets();
  scopedTween(gameObject(), "NextSpinWait", 1.0f, 0.0f, kPrizeWaitSeconds, nullptr, [this] { NextSpin(); });
}

}  // namespace velmora
