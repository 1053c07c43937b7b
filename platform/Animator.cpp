/*
 * After a trigger the scale swings through one sine period.
 */
#include "platform/Animator.h"

#include <cmath>
#include <numbers>

namespace platform {

float Animator::pulseScale() const {
  if (sinceTrigger_ >= pulseSeconds || pulseSeconds <= 0.0f) return 1.0f;
  const float phase = sinceTrigger_ / pulseSeconds;
  // With the defaults: 1.15 at 0.2 s, 0.85 at 0.6 s.
  return 1.0f + pulseAmount * std::sin(phase * std::numbers::pi_v<float> * 2.0f);
}

}  // namespace platform
