/*
 * Reads UTC from the system, adds the zone's offset for that instant, and counts in 100 ns ticks
 * from the Unix epoch.
 */
#include "platform/services/SystemClock.h"

#include <time.h>

#include <chrono>

#include "platform/services/CivilTime.h"

namespace platform {

Ticks SystemClock::now() const {
  const auto since = std::chrono::system_clock::now().time_since_epoch();
  // Rounds down so the remainder is not negative even before 1970: -0.3 s gives -1 s plus
  // 7,000,000 ticks.
  const auto seconds = std::chrono::floor<std::chrono::seconds>(since);
  const auto hundredNs = std::chrono::duration_cast<std::chrono::duration<Ticks, std::ratio<1, 10'000'000>>>(
      since - seconds);
  const time_t t = static_cast<time_t>(seconds.count());
  struct tm local{};
  long offset = 0;
  if (localtime_r(&t, &local) != nullptr) offset = local.tm_gmtoff;
  return kUnixEpochTicks + (static_cast<Ticks>(seconds.count()) + offset) * kTicksPerSecond +
         hundredNs.count();
}

}  // namespace platform
