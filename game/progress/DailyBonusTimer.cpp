#include "game/progress/DailyBonusTimer.h"

#include <algorithm>
#include <cstdint>

#include <fmt/format.h>

#include "game/settings/PlayerSettings.h"
#include "platform/Stage.h"
#include "platform/services/CivilTime.h"

namespace velmora {

bool DailyBonusTimer::isDue(platform::Ticks now) { return PlayerSettings::NextDailyBonusTimeStamp < now; }

namespace {

platform::PreferenceStore& store() { return *platform::Stage::current().services().prefs; }

}  // namespace

bool DailyBonusTimer::grantIfDue(platform::Ticks now) {
  if (!isDue(now) || owed()) return false;
  PlayerSettings::NextDailyBonusTimeStamp = now + kPeriod;
  store().setInt(kOwedKey, 1);
  PlayerSettings::Save();
  return true;
}

bool DailyBonusTimer::owed() { return store().hasKey(kOwedKey); }

void DailyBonusTimer::collect() { store().deleteKey(kOwedKey); }

namespace {

// The whole time left, never below zero: a timer far ahead (the device clock was set back) shows
// all its hours, and one just past (a screen that may not open the box now) shows nothing left.
struct TimeLeft {
  std::int64_t hours;
  int minutes, seconds;
};

TimeLeft timeLeft(platform::Ticks now) {
  const platform::Ticks left = std::max<platform::Ticks>(0, PlayerSettings::NextDailyBonusTimeStamp - now);
  const platform::SpanParts parts = platform::spanParts(left);
  return {parts.days * 24 + parts.hours, parts.minutes, parts.seconds};
}

}  // namespace

std::string DailyBonusTimer::titleCountdown(platform::Ticks now) {
  const TimeLeft left = timeLeft(now);
  return fmt::format("Next Bonus In:\n{}: {:02}: {:02}", left.hours, left.minutes, left.seconds);
}

std::string DailyBonusTimer::gameCountdown(platform::Ticks now) {
  const TimeLeft left = timeLeft(now);
  return fmt::format("Next Bonus: {}:{:02}:{:02}", left.hours, left.minutes, left.seconds);
}

}  // namespace velmora
