#include "game/DailyBonusTimer.h"

#include <fmt/format.h>

#include "game/GlobalVars.h"
#include "platform/services/CivilTime.h"

namespace velmora {

bool DailyBonusTimer::isDue(platform::Ticks now) { return GlobalVars::NextDailyBonusTimeStamp < now; }

bool DailyBonusTimer::grantIfDue(platform::Ticks now) {
  if (!isDue(now)) return false;
  GlobalVars::NextDailyBonusTimeStamp = now + kPeriod;
  GlobalVars::Save();
  return true;
}

// The hours shown are those within the day: a timer more than a day ahead (the device clock
// was set back) shows its hours past whole days, and still comes due at its moment.
std::string DailyBonusTimer::titleCountdown(platform::Ticks now) {
  const platform::SpanParts left = platform::spanParts(GlobalVars::NextDailyBonusTimeStamp - now);
  return fmt::format("Next Bonus In:\n{}: {:02}: {:02}", left.hours, left.minutes, left.seconds);
}

std::string DailyBonusTimer::gameCountdown(platform::Ticks now) {
  const platform::SpanParts left = platform::spanParts(GlobalVars::NextDailyBonusTimeStamp - now);
  return fmt::format("Next Bonus: {}:{:02}:{:02}", left.hours, left.minutes, left.seconds);
}

}  // namespace velmora
