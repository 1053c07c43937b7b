#include "platform/services/VirtualClock.h"

#include <cmath>

namespace platform {

void VirtualClock::onFrame(double seconds) {
  if (!(seconds > 0.0) || !std::isfinite(seconds)) return;  // time never runs backwards here
  const double total = fraction_ + seconds * static_cast<double>(kTicksPerSecond);
  const double whole = std::floor(total + 1e-6);  // absorbs float error at exact tick counts
  now_ += static_cast<Ticks>(whole);
  fraction_ = total - whole;
  if (fraction_ < 0.0) fraction_ = 0.0;
}

}  // namespace platform
