#pragma once
// The rewarded-ad offer of the game screen. A per-frame timer only marks the offer as due
// (NeedsAd); the game opens it between spins, so it never interrupts a spin or a bonus game. A
// watched video leads to the ad bonus pick game, whose prize is credits or a turn at the bonus
// game with a bet of 25; the offer closes when its prize has been paid or played.
#include <functional>
#include <memory>

#include "game/controller/GameScreenParts.h"
#include "game/windows/ScreenWindow.h"

namespace platform {
class Component;
}

namespace velmora {

class AdViewer;

class AdOffer final : public ScreenWindow {
 public:
  // Minutes between rewarded-ad offers.
  static constexpr int NextAdTime = 5;
  // The bet the ad prize's bonus game is played with.
  static constexpr int kAdBonusGameBet = 25;

  // What the offer hands back to the game.
  struct Hooks {
    std::function<void(int)> payPrize;        // a credits prize: pay it (and save)
    std::function<void(int)> bonusGamePlayed;  // the bonus game prize was played: what it won
    std::function<void()> goOn;               // the offer has closed without a bonus game
  };

  // owner: the screen's component, whose object's tweens and services the offer uses.
  AdOffer(const GameWindowParts& windows, const GameSounds& sounds, platform::Component& owner, Hooks hooks)
      : windows_(windows), sounds_(sounds), owner_(owner), hooks_(std::move(hooks)) {}

  // The viewer of the screen (none: no video can be shown).
  void attach(AdViewer* ads) { ads_ = ads; }
  // Every frame: an offer comes due NextAdTime minutes after the last one ended, if an ad is
  // ready then (otherwise it is asked again a minute later).
  void checkAdOffer();
  bool isDue() const override { return NeedsAd; }
  void open(std::function<void()> closed) override;
  void hideAdBonus();

  // Completion callbacks: the offer's box, the video, the pick game.
  void DONE_MessageBox_Bonus(int Answer);
  void OnAdComplete(bool Succeeded);
  void DONE_AdBonus(int Amount);

  bool NeedsAd = false;

 private:
  void watchAd();
  void restoreBackgroundSound();
  // Ends an offer that paid nothing: the background sound back, the next offer in 5 minutes.
  void endAdOfferWithoutPrize();
  void close();
  void setNextOffer();

  const GameWindowParts& windows_;
  const GameSounds& sounds_;
  platform::Component& owner_;
  Hooks hooks_;
  AdViewer* ads_ = nullptr;
  std::function<void()> closed_;
  // Lets a video's answer that arrives after the screen (and so the offer) is gone find nobody.
  std::shared_ptr<AdOffer*> self_ = std::make_shared<AdOffer*>(this);
};

}  // namespace velmora
