#pragma once
// The daily bonus, one shared moment (PlayerSettings::NextDailyBonusTimeStamp) that the title and
// game screens test every frame: due strictly after that moment, granted every 20 hours, with a
// countdown in each screen's own format.
#include <string>
#include <string_view>

#include "platform/services/Clock.h"

namespace velmora {

class DailyBonusTimer {
 public:
  DailyBonusTimer() = delete;

  static constexpr platform::Ticks kPeriod = 20 * platform::kTicksPerHour;
  static constexpr int kAmount = 20'000;
  // Present from the moment a bonus is granted until the player collects it.
  static constexpr std::string_view kOwedKey = "DailyBonusOwed";

  // Whether the bonus is due at now (nothing changes).
  static bool isDue(platform::Ticks now);
  // When the bonus is due at now and none is owed: moves the timer to now + 20 hours, marks the
  // bonus owed, saves both at once (a bonus is granted once however the run ends, and kept until
  // collected) and returns true.
  static bool grantIfDue(platform::Ticks now);
  // A bonus granted and not yet collected (its box is to be shown, again after a restart).
  static bool owed();
  // Strikes the owed bonus off; the caller pays it and saves both in one step.
  static void collect();
  // "Next Bonus In:\n19: 59: 59": the title screen's two-line countdown.
  static std::string titleCountdown(platform::Ticks now);
  // "Next Bonus: 19:59:59": the game screen's countdown.
  static std::string gameCountdown(platform::Ticks now);
};

}  // namespace velmora
