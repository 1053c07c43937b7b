#pragma once
// The rewarded-ad offer of the game screen. A per-frame timer only marks the offer as due
// (the controller's NeedsAd); NextSpin opens it, so it never interrupts a spin or a bonus game.
// A watched video leads to the ad bonus pick game, whose prize is credits or a turn at the bonus
// game with a bet of 25; the offer closes when its prize has been paid or played.
#include <functional>

#include "game/windows/ScreenWindow.h"

namespace velmora {

class GameController;

class AdOffer final : public ScreenWindow {
 public:
  explicit AdOffer(GameController& controller) : c_(controller) {}

  // Every frame: an offer comes due NextAdTime minutes after the last one ended, if an ad is
  // ready then (otherwise it is asked again a minute later).
  void checkAdOffer();
  bool isDue() const override;
  void open(std::function<void()> closed) override;
  void hideAdBonus();

  // Completion callbacks: the offer's box, the video, the pick game.
  void DONE_MessageBox_Bonus(int Answer);
  void OnAdComplete(bool Succeeded);
  void DONE_AdBonus(int Amount);

 private:
  void watchAd();
  void restoreBackgroundSound();
  // Ends an offer that paid nothing: the background sound back, the next offer in 5 minutes.
  void endAdOfferWithoutPrize();
  void close();

  GameController& c_;
  std::function<void()> closed_;
};

}  // namespace velmora
