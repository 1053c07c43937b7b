// The daily-bonus timer the screens share: due strictly after its moment, moved on and saved
// when granted, and the two countdown formats.
#include <gtest/gtest.h>

#include <vector>

#include "game/progress/DailyBonusTimer.h"
#include "support/AppFixture.h"

namespace velmora_test {
namespace {

using platform::kTicksPerHour;
using platform::kTicksPerMinute;
using platform::kTicksPerSecond;
using velmora::DailyBonusTimer;
using velmora::PlayerSettings;

class DailyBonusTimerTest : public AppFixture {};

TEST_F(DailyBonusTimerTest, DueOneTickAfterItsMomentAndThenMovedOnAndSaved) {
  const platform::Ticks moment = clock().now();
  PlayerSettings::NextDailyBonusTimeStamp = moment;
  EXPECT_FALSE(DailyBonusTimer::grantIfDue(moment));
  EXPECT_FALSE(prefs().hasKey("NextBonus"));
  EXPECT_TRUE(DailyBonusTimer::grantIfDue(moment + 1));
  EXPECT_EQ(PlayerSettings::NextDailyBonusTimeStamp, moment + 1 + 20 * kTicksPerHour);
  EXPECT_EQ(prefs().getString("NextBonus"), std::to_string(moment + 1 + 20 * kTicksPerHour));
  EXPECT_FALSE(prefs().hasUnflushedChanges());
  EXPECT_FALSE(DailyBonusTimer::grantIfDue(moment + 2));
}

// The whole time left, in hours, minutes and seconds; never below zero (the title keeps showing
// its countdown while it fades out past the moment, when no box may open).
TEST_F(DailyBonusTimerTest, CountdownsShowTheWholeTimeLeftNeverNegative) {
  struct Case {
    const char* name;
    platform::Ticks left;
    const char* game;
    const char* title;
  };
  const std::vector<Case> cases{
      {"hours minutes and seconds", 2 * kTicksPerHour + 5 * kTicksPerMinute + 9 * kTicksPerSecond,
       "Next Bonus: 2:05:09", "Next Bonus In:\n2: 05: 09"},
      {"just under the period", 20 * kTicksPerHour - 1, "Next Bonus: 19:59:59", "Next Bonus In:\n19: 59: 59"},
      {"at the moment", 0, "Next Bonus: 0:00:00", "Next Bonus In:\n0: 00: 00"},
      {"past the moment", -10 * kTicksPerSecond, "Next Bonus: 0:00:00", "Next Bonus In:\n0: 00: 00"},
      {"more than a day ahead", 49 * kTicksPerHour + 59 * kTicksPerMinute + 47 * kTicksPerSecond,
       "Next Bonus: 49:59:47", "Next Bonus In:\n49: 59: 47"},
  };
  const platform::Ticks now = clock().now();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerSettings::NextDailyBonusTimeStamp = now + c.left;
    EXPECT_EQ(DailyBonusTimer::gameCountdown(now), c.game);
    EXPECT_EQ(DailyBonusTimer::titleCountdown(now), c.title);
  }
}

}  // namespace
}  // namespace velmora_test
