#include "app/DailyBonusTimer.h"

#include <fmt/format.h>

#include "app/GlobalVars.h"
#include "platform/Stage.h"
#include "platform/services/CivilTime.h"

namespace velmora {

namespace {

platform::PreferenceStore& store() { return *platform::Stage::current().services().prefs; }

}  // namespace

bool DailyBonusTimer::grantIfDue(platform::Ticks now) {
  if (!(GlobalVars::NextDailyBonusTimeStamp < now) || owed()) return false;
  GlobalVars::NextDailyBonusTimeStamp = now + kPeriod;
  store().setInt(kOwedKey, 1);
  GlobalVars::Save();
  return true;
}

bool DailyBonusTimer::owed() { return store().hasKey(kOwedKey); }

void DailyBonusTimer::collect() { store().deleteKey(kOwedKey); }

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
