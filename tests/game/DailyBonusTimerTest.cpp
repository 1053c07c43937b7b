// The daily-bonus timer the screens share: due strictly after its moment, moved on and saved
// when granted, and the two countdown formats.
#include <gtest/gtest.h>

#include "support/AppFixture.h"
#include "game/DailyBonusTimer.h"

namespace velmora_test {
namespace {

using platform::kTicksPerHour;
using platform::kTicksPerMinute;
using platform::kTicksPerSecond;
using velmora::DailyBonusTimer;
using velmora::GlobalVars;

class DailyBonusTimerTest : public AppFixture {};

TEST_F(DailyBonusTimerTest, DueOneTickAfterItsMomentAndThenMovedOnAndSaved) {
  const platform::Ticks moment = clock().now();
  GlobalVars::NextDailyBonusTimeStamp = moment;
  EXPECT_FALSE(DailyBonusTimer::grantIfDue(moment));
  EXPECT_FALSE(prefs().hasKey("NextBonus"));
  EXPECT_TRUE(DailyBonusTimer::grantIfDue(moment + 1));
  EXPECT_EQ(GlobalVars::NextDailyBonusTimeStamp, moment + 1 + 20 * kTicksPerHour);
  EXPECT_EQ(prefs().getString("NextBonus"), std::to_string(moment + 1 + 20 * kTicksPerHour));
  EXPECT_FALSE(prefs().hasUnflushedChanges());
  EXPECT_FALSE(DailyBonusTimer::grantIfDue(moment + 2));
}

TEST_F(DailyBonusTimerTest, CountdownsShowHoursMinutesAndSeconds) {
  const platform::Ticks now = clock().now();
  GlobalVars::NextDailyBonusTimeStamp = now + 2 * kTicksPerHour + 5 * kTicksPerMinute + 9 * kTicksPerSecond;
  EXPECT_EQ(DailyBonusTimer::gameCountdown(now), "Next Bonus: 2:05:09");
  EXPECT_EQ(DailyBonusTimer::titleCountdown(now), "Next Bonus In:\n2: 05: 09");
  GlobalVars::NextDailyBonusTimeStamp = now + 20 * kTicksPerHour - 1;
  EXPECT_EQ(DailyBonusTimer::titleCountdown(now), "Next Bonus In:\n19: 59: 59");
  GlobalVars::NextDailyBonusTimeStamp = now;
  EXPECT_EQ(DailyBonusTimer::gameCountdown(now), "Next Bonus: 0:00:00");
  // A timer more than a day ahead shows the hours within the day.
  GlobalVars::NextDailyBonusTimeStamp = now + 27 * kTicksPerHour;
  EXPECT_EQ(DailyBonusTimer::gameCountdown(now), "Next Bonus: 3:00:00");
}

}  // namespace
}  // namespace velmora_test
