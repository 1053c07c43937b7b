#pragma once
// A clock that moves only when told: by the frame times the stage reports, and by scripts and
// tests (advance, set). Headless runs use it so that every run is reproducible.
#include "platform/services/CivilTime.h"
#include "platform/services/Clock.h"

namespace platform {

// The fixed start of a virtual clock: 2026-06-01 12:00:00.
constexpr Ticks kVirtualClockStart = ticksFromCivil(2026, 6, 1, 12, 0, 0);

class VirtualClock final : public Clock {
 public:
  explicit VirtualClock(Ticks start = kVirtualClockStart) : now_(start) {}

  Ticks now() const override { return now_; }
  // Advances by the frame's delta time. Fractions of a tick carry over to later frames, so 60
  // frames of 1/60 s advance exactly one second.
  void onFrame(double seconds) override;
  void advance(Ticks delta) { now_ += delta; }
  void set(Ticks ticks) {
    now_ = ticks;
    fraction_ = 0.0;
  }

 private:
  Ticks now_;
  double fraction_ = 0.0;  // ticks not yet added, in [0, 1)
};

}  // namespace platform
