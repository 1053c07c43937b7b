#pragma once
// The daily bonus, one shared moment (GlobalVars::NextDailyBonusTimeStamp) that the title and
// game screens test every frame: due strictly after that moment, granted every 20 hours, with a
// countdown in each screen's own format.
#include <string>

#include "platform/services/Clock.h"

namespace velmora {

class DailyBonusTimer {
 public:
  DailyBonusTimer() = delete;

  static constexpr platform::Ticks kPeriod = 20 * platform::kTicksPerHour;
  static constexpr int kAmount = 20'000;

  // Whether the bonus is due at now (nothing changes).
  static bool isDue(platform::Ticks now);
  // When the bonus is due at now: moves the timer to now + 20 hours, saves at once (before the
  // player collects, so a bonus is granted once however the run ends) and returns true.
  static bool grantIfDue(platform::Ticks now);
  // "Next Bonus In:\n19: 59: 59": the title screen's two-line countdown.
  static std::string titleCountdown(platform::Ticks now);
  // "Next Bonus: 19:59:59": the game screen's countdown.
  static std::string gameCountdown(platform::Ticks now);
};

}  // namespace velmora
