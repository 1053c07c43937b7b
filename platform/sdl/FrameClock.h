#pragma once
// The time each frame advances the stage by: a fixed step, or the real time since the last
// frame, clamped so that a stall (a dragged window, a breakpoint) does not leap the game ahead.
#include <chrono>

namespace platform::sdl {

class FrameClock {
 public:
  static constexpr float kMaxStep = 0.1f;
  static constexpr float kFirstStep = 1.0f / 60.0f;

  // fixedStep > 0: every frame advances by it; otherwise by the real clock.
  explicit FrameClock(float fixedStep) : fixedStep_(fixedStep) {}

  // The step of the frame about to run.
  float next();
  // The next step is a first one again (after a pause the loop did not run through).
  void restart() { started_ = false; }

 private:
  using Clock = std::chrono::steady_clock;
  float fixedStep_;
  bool started_ = false;
  Clock::time_point last_;
};

}  // namespace platform::sdl
