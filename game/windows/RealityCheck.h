#pragma once
// The reality check of the game screen: when the player has chosen one in Options (every 30 or
// 60 minutes), a box tells the time played this session and its net result, with Continue and
// Quit. It comes due once that much play has passed since the last one (or since the session
// began), never over the bonus game; a spin under way finishes first, and the next waits for it.
#include <functional>

#include "game/windows/ScreenWindow.h"

namespace velmora {

class GameController;

class RealityCheck final : public ScreenWindow {
 public:
  explicit RealityCheck(GameController& controller) : c_(controller) {}

  bool isDue() const override;
  void open(std::function<void()> closed) override;
  void DONE_MessageBox(int answer);

 private:
  GameController& c_;
  std::function<void()> closed_;
};

}  // namespace velmora
