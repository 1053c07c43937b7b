#pragma once
// The big-win window of the game screen: a tier title, a fanfare and a voice call, confetti and
// a coin burst, the amount counted up, held and spun away. Due when the win considered is more
// than a tier's multiple of the bet per line.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "game/controller/GameScreenParts.h"
#include "game/windows/ScreenWindow.h"

namespace platform {
class Component;
struct Prefab;
}  // namespace platform

namespace velmora {

class ScreenSounds;

class BigWinDisplay final : public ScreenWindow {
 public:
  // The window's steps are tweens of the owner's object (the screen's), so a message box
  // animating under the same keys cannot cut them short.
  BigWinDisplay(const BigWinParts& parts, const ScreenSounds& sounds, const std::shared_ptr<const platform::Prefab>& confetti,
                platform::Component& owner)
      : parts_(parts), sounds_(sounds), confetti_(confetti), owner_(owner) {}

  int WINAMOUNT_Big = 40;
  int WINAMOUNT_Huge = 100;
  int WINAMOUNT_Epic = 150;

  // The win to consider, at its bet per line.
  void consider(int totalWin, int betPerLine) {
    TotalWin = totalWin;
    betPerLine_ = betPerLine;
  }
  bool isDue() const override { return tier().has_value(); }
  // closed runs when the window has spun away.
  void open(std::function<void()> closed) override;
  // Whether the window is counting its amount up (and no tap has shown it whole).
  bool counting() const { return counting_ && !amountShown_; }
  // A tap: the whole amount shows at once; the window keeps its time.
  void showWholeAmount();

  int TotalWin = 0;

 private:
  struct Tier {
    int multiple;
    const char* title;
    std::size_t fanfare;  // index into BigWinSounds
  };
  std::optional<Tier> tier() const;
  void ProcessBigWinWindow();
  void setBigWinLook(float v);

  const BigWinParts& parts_;
  const ScreenSounds& sounds_;
  const std::shared_ptr<const platform::Prefab>& confetti_;
  platform::Component& owner_;
  int betPerLine_ = 0;
  std::function<void()> closed_;
  bool counting_ = false;
  bool amountShown_ = false;
};

}  // namespace velmora
