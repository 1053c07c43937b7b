#pragma once
// The device clock: local wall-clock date-time as ticks, 100-nanosecond intervals since
// 0001-01-01 00:00:00.
#include <cstdint>

namespace platform {

using Ticks = std::int64_t;

constexpr Ticks kTicksPerSecond = 10'000'000;
constexpr Ticks kTicksPerMinute = 60 * kTicksPerSecond;
constexpr Ticks kTicksPerHour = 60 * kTicksPerMinute;
constexpr Ticks kTicksPerDay = 24 * kTicksPerHour;

class Clock {
 public:
  virtual ~Clock() = default;
  virtual Ticks now() const = 0;
  // Called by the stage after every frame with its delta time; the virtual clock advances by
  // it, the system clock ignores it.
  virtual void onFrame(double /*seconds*/) {}
};

}  // namespace platform
