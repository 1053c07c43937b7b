#pragma once
// The reality check of the game screen: when the player has chosen one in Options (every 30 or
// 60 minutes), a box tells the time played this session and its net result, with Continue and
// Quit. It comes due once that much play has passed since the last one (or since the session
// began), never over the bonus game; a spin under way finishes first, and the next waits for it.
#include <cstdint>
#include <functional>

#include "game/controller/GameScreenParts.h"
#include "game/windows/ScreenWindow.h"

namespace velmora {

class RealityCheck final : public ScreenWindow {
 public:
  struct Hooks {
    std::function<bool()> mayInterrupt;     // false over the bonus game or a turning reel
    std::function<std::int64_t()> balance;  // the balance now
    std::function<void()> quit;             // the player chose Quit
  };

  RealityCheck(const GameWindowParts& windows, Hooks hooks) : windows_(windows), hooks_(std::move(hooks)) {}

  bool isDue() const override;
  void open(std::function<void()> closed) override;
  void DONE_MessageBox(int answer);

 private:
  const GameWindowParts& windows_;
  Hooks hooks_;
  std::function<void()> closed_;
};

}  // namespace velmora
