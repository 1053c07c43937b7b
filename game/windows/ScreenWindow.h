#pragma once
// The one shape the game controller asks its windows through (the big-win window, the
// rewarded-ad offer, the daily bonus): whether the window is due, and to open it with what to
// call once it has closed. The controller opens one window at a time; what comes due while one
// is open waits for it to close.
#include <functional>

namespace velmora {

class ScreenWindow {
 public:
  virtual ~ScreenWindow() = default;

  virtual bool isDue() const = 0;
  // Shows the window. closed runs once, when the window is off the screen and before the window
  // hands the game on (the next spin, a bonus game).
  virtual void open(std::function<void()> closed) = 0;
};

}  // namespace velmora
