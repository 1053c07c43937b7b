#pragma once
// The big-win window of the game screen: a tier title, a fanfare and a voice call, confetti and
// a coin burst, the amount counted up, held and spun away, then the next spin. Due when the win
// just shown (the controller's TotalWin) is more than a tier's multiple of the bet per line; it
// plays in the window, texts, sounds and effects the scene set on the controller.
#include <cstddef>
#include <functional>
#include <optional>

#include "game/windows/ScreenWindow.h"

namespace velmora {

class GameController;

class BigWinDisplay final : public ScreenWindow {
 public:
  explicit BigWinDisplay(GameController& controller) : c_(controller) {}

  bool isDue() const override { return tier().has_value(); }
  void open(std::function<void()> closed) override;
  // Whether the window is counting its amount up (and no tap has shown it whole).
  bool counting() const { return counting_ && !amountShown_; }
  // A tap: the whole amount shows at once; the window keeps its time.
  void showWholeAmount();

 private:
  struct Tier {
    int multiple;
    const char* title;
    std::size_t fanfare;  // index into the controller's BigWinSounds
  };
  std::optional<Tier> tier() const;
  void ProcessBigWinWindow();
  void setBigWinLook(float v);

  GameController& c_;
  std::function<void()> closed_;
  bool counting_ = false;
  bool amountShown_ = false;
};

}  // namespace velmora
