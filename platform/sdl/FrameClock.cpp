/*
 * Measures from call to call and stores the unclamped time, so a 2 s stall gives one 0.1 s step
 * and the rest is dropped.
 */
#include "platform/sdl/FrameClock.h"

#include <algorithm>

namespace platform::sdl {

float FrameClock::next() {
  if (fixedStep_ > 0.0f) return fixedStep_;
  const Clock::time_point now = Clock::now();
  const float step = started_ ? std::chrono::duration<float>(now - last_).count() : kFirstStep;
  started_ = true;
  last_ = now;
  return std::clamp(step, 0.0f, kMaxStep);
}

}  // namespace platform::sdl
