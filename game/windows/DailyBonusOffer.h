#pragma once
// The daily bonus on the game screen: due every 20 hours (DailyBonusTimer), granted through a
// message box, paid when the player collects; and the countdown until the next one.
#include <functional>

#include "game/windows/ScreenWindow.h"

namespace velmora {

class GameController;

class DailyBonusOffer final : public ScreenWindow {
 public:
  explicit DailyBonusOffer(GameController& controller) : c_(controller) {}

  bool isDue() const override;
  void open(std::function<void()> closed) override;
  // The game screen's countdown, shown every frame.
  void showCountdown();

  // Collecting from the box.
  void DONE_MessageBox(int answer);

 private:
  void close();

  GameController& c_;
  std::function<void()> closed_;
};

}  // namespace velmora
