#pragma once
// The daily bonus on the game screen: due every 20 hours (DailyBonusTimer), granted through a
// message box, paid when the player collects; and the countdown until the next one.
#include <functional>

#include "game/controller/GameScreenParts.h"
#include "game/windows/ScreenWindow.h"

namespace platform {
class Component;
}

namespace velmora {

class DailyBonusOffer final : public ScreenWindow {
 public:
  // payBonus is told the amount collected (0: none was owed), to pay it and save; owner is the
  // screen's component (its clock).
  DailyBonusOffer(const GameWindowParts& windows, const GameTexts& texts, platform::Component& owner,
                  std::function<void(int)> payBonus)
      : windows_(windows), texts_(texts), owner_(owner), payBonus_(std::move(payBonus)) {}

  bool isDue() const override;
  void open(std::function<void()> closed) override;
  // The game screen's countdown, shown every frame.
  void showCountdown();

  // Collecting from the box.
  void DONE_MessageBox(int answer);

 private:
  void close();

  const GameWindowParts& windows_;
  const GameTexts& texts_;
  platform::Component& owner_;
  std::function<void(int)> payBonus_;
  std::function<void()> closed_;
};

}  // namespace velmora
