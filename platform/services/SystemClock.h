#pragma once
// The device clock: the local wall-clock time (the system's time zone and daylight saving) as
// ticks. Ignores frame times.
#include "platform/services/Clock.h"

namespace platform {

class SystemClock final : public Clock {
 public:
  Ticks now() const override;
};

}  // namespace platform
