#pragma once
// The labels the game screen writes itself: the tickets readout, which counts to each new
// balance; the total bet and the bet per line; "Last Win"; the free spins left (their panel shows
// only while there are any); and the caption of a paying win, which fades in and out.
#include <cstdint>
#include <functional>
#include <string>

#include "game/controller/GameScreenParts.h"
#include "platform/Tweens.h"

namespace platform {
class CanvasGroup;
class Component;
class GameObject;
}  // namespace platform

namespace slots {
class SlotCredits;
}

namespace velmora {

class GameLabels {
 public:
  static constexpr float kTicketsCountSeconds = 0.5f;
  static constexpr float kCaptionFadeSeconds = 0.5f;

  // The labels' counts and fades are tweens of the owner's object (the screen's).
  GameLabels(const GameTexts& texts, platform::Component& owner) : texts_(texts), owner_(owner) {}

  // Before the first frame: no caption, no free-spin panel, "Last Win: 0".
  void start();

  // The tickets readout counts to target (the balance as the machine's readout shows it). Asked
  // again for the value it is counting to, a running count goes on rather than jump to its end.
  void updateTickets(int target);
  // Ends a rising count at its end at once (a tap during a count-up); false when none rises.
  bool finishTicketsCount();
  // Told every count the tickets readout shows (the HUD's credits readout counts with it).
  std::function<void(std::int64_t)> OnTicketsShown;
  int LastTickets = 0;

  void showBet(const slots::SlotCredits& wallet);
  void showLastWin(std::int64_t amount);
  // The free spins left; 0 takes their panel away.
  void showFreeSpins(int count);
  void showCaption(const std::string& text);
  void fadeCaptionOut();

 private:
  void showTickets(std::int64_t shown);
  platform::GameObject* freeSpinPanel() const;
  void setCaptionAlpha(float alpha);

  const GameTexts& texts_;
  platform::Component& owner_;
  platform::CanvasGroup* captionGroup_ = nullptr;
  platform::TweenId ticketsCountUp_;  // the readout's count while it rises
};

}  // namespace velmora
