// The shared settings: defaults of a fresh install, load and save through the store, the text
// form of the next-bonus time.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/settings/PlayerSettings.h"
#include "platform/services/CivilTime.h"
#include "support/AppFixture.h"
#include "support/CaseName.h"

namespace velmora_test {
namespace {

using velmora::PlayerSettings;
using platform::Ticks;

class PlayerSettingsTest : public AppFixture {};

TEST_F(PlayerSettingsTest, EmptyStoreGivesTheDefaultsOfAFreshInstall) {
  // The test clock stands still between here and Load, so the timers can be compared to the exact
  // tick.
  const Ticks start = clock().now();
  PlayerSettings::Load();
  EXPECT_EQ(PlayerSettings::Music, 1);
  EXPECT_EQ(PlayerSettings::Sound, 1);
  EXPECT_EQ(PlayerSettings::FirstTime, 1);
  EXPECT_EQ(PlayerSettings::AskNotifications, 1);
  EXPECT_EQ(PlayerSettings::MusicVolume, 1.0f);
  EXPECT_EQ(PlayerSettings::SoundVolume, 1.0f);
  EXPECT_EQ(PlayerSettings::NextDailyBonusTimeStamp, start + 20 * platform::kTicksPerHour);
  EXPECT_EQ(PlayerSettings::NextAdTimeStamp, start + 5 * platform::kTicksPerMinute);
  EXPECT_TRUE(prefs().entries().empty());  // loading writes nothing
}

// The bonus time was already set when the test began. If Load worked it out from the clock again,
// it would come out three hours later here.
TEST_F(PlayerSettingsTest, TimersAreSetOnceNotAtEveryLoad) {
  const Ticks bonus = PlayerSettings::NextDailyBonusTimeStamp;
  clock().advance(3 * platform::kTicksPerHour);
  PlayerSettings::Load();
  PlayerSettings::Load();
  EXPECT_EQ(PlayerSettings::NextDailyBonusTimeStamp, bonus);
}

TEST_F(PlayerSettingsTest, StoredSwitchesSetTheVolumes) {
  prefs().setInt("Music", 0);
  prefs().setInt("Sound", 1);
  PlayerSettings::Load();
  EXPECT_EQ(PlayerSettings::Music, 0);
  // The volume is derived from the switch as it is loaded: 0 gives silence and 1 gives full
  // volume.
  EXPECT_EQ(PlayerSettings::MusicVolume, 0.0f);
  EXPECT_EQ(PlayerSettings::SoundVolume, 1.0f);
}

// Load takes a missing key to mean no change, not the default. FirstTime and AskNotifications
// default to 1, so the zeros set here would be lost if it filled in defaults, while Sound, which
// is stored, is still read.
TEST_F(PlayerSettingsTest, AbsentKeysKeepWhatTheProcessSet) {
  PlayerSettings::FirstTime = 0;
  PlayerSettings::AskNotifications = 0;
  prefs().setInt("Sound", 0);
  PlayerSettings::Load();
  EXPECT_EQ(PlayerSettings::FirstTime, 0);
  EXPECT_EQ(PlayerSettings::AskNotifications, 0);
  EXPECT_EQ(PlayerSettings::Sound, 0);
}

TEST_F(PlayerSettingsTest, SaveThenLoadChangesNothingAndFlushes) {
  // The odd 1234567 ticks are less than a second, so the time only survives the round trip if it
  // is stored to the tick and not as a date rounded to seconds.
  const Ticks future = platform::ticksFromCivil(2031, 2, 3, 4, 5, 6) + 1234567;
  PlayerSettings::Music = 0;
  PlayerSettings::Sound = 1;
  PlayerSettings::FirstTime = 0;
  PlayerSettings::AskNotifications = 0;
  PlayerSettings::RealityCheck = 60;
  PlayerSettings::NextDailyBonusTimeStamp = future;
  const Ticks ad = PlayerSettings::NextAdTimeStamp;
  ASSERT_TRUE(PlayerSettings::SaveSwitches());
  EXPECT_FALSE(prefs().hasUnflushedChanges());
  EXPECT_EQ(prefs().getString("NextBonus"), std::to_string(future));

  // Initialize resets the settings in memory but leaves the store alone, so the values checked
  // after Load must have come from the store.
  PlayerSettings::Initialize();  // a new run
  PlayerSettings::Load();
  EXPECT_EQ(PlayerSettings::Music, 0);
  EXPECT_EQ(PlayerSettings::MusicVolume, 0.0f);
  EXPECT_EQ(PlayerSettings::Sound, 1);
  EXPECT_EQ(PlayerSettings::FirstTime, 0);
  EXPECT_EQ(PlayerSettings::AskNotifications, 0);
  EXPECT_EQ(PlayerSettings::RealityCheck, 60);
  EXPECT_EQ(PlayerSettings::NextDailyBonusTimeStamp, future);
  // The two times agree because the clock has not moved: the new run works out the same moment
  // again.
  EXPECT_EQ(PlayerSettings::NextAdTimeStamp, ad);  // a new run's own, never stored
  for (const auto& [key, value] : prefs().entries()) EXPECT_NE(key, "NextAdTimeStamp");
  // The six are the two switches, FirstTime, AskNotifications, RealityCheck and the next bonus
  // time. The volumes are not among them, since they follow from the switches.
  EXPECT_EQ(prefs().entries().size(), 6u);
}

// Only the choices the options window offers are read back; an edited number means none.
TEST_F(PlayerSettingsTest, ARealityCheckIsEvery30Or60MinutesOrNone) {
  // Each pair is the number stored and the number read back. Anything but 30 or 60 becomes 0, be
  // it between the two, negative or the largest int.
  const std::pair<int, int> cases[] = {{30, 30}, {60, 60}, {0, 0}, {45, 0}, {-30, 0}, {2147483647, 0}};
  for (const auto& [stored, read] : cases) {
    // Without this reset, a value left over from the case before could pass for one that was read.
    PlayerSettings::Initialize();
    prefs().setInt("RealityCheck", stored);
    PlayerSettings::Load();
    EXPECT_EQ(PlayerSettings::RealityCheck, read) << stored;
  }
}

// The options window's switches hold for the run when not saved: no other screen's save stores
// them and no screen's load undoes them.
TEST_F(PlayerSettingsTest, OnlySaveSwitchesStoresTheSwitchesAndLoadKeepsUnsavedOnes) {
  prefs().setInt("Music", 1);
  prefs().setInt("Sound", 1);
  PlayerSettings::Load();
  PlayerSettings::Music = 0;
  PlayerSettings::MusicVolume = 0.0f;
  // Save succeeds yet leaves the stored Music at 1, so memory and store now disagree. The Load
  // that follows must keep the 0 in memory, which means it cannot simply copy every stored switch.
  ASSERT_TRUE(PlayerSettings::Save());
  EXPECT_EQ(prefs().getInt("Music", -1), 1);
  PlayerSettings::Load();  // the next screen starts
  EXPECT_EQ(PlayerSettings::Music, 0);
  EXPECT_EQ(PlayerSettings::MusicVolume, 0.0f);
  EXPECT_EQ(PlayerSettings::Sound, 1);

  // Once the switches are saved, memory and store agree and the hold on the unsaved value ends, so
  // a later change in the store is taken up by the next Load.
  ASSERT_TRUE(PlayerSettings::SaveSwitches());
  EXPECT_EQ(prefs().getInt("Music", -1), 0);
  prefs().setInt("Music", 1);  // stored since, say by an older run
  PlayerSettings::Load();
  EXPECT_EQ(PlayerSettings::Music, 1) << "a saved switch follows the store again";
}

TEST_F(PlayerSettingsTest, UnusableNextBonusTextMakesTheBonusDueNow) {
  prefs().setString("NextBonus", "abc");
  PlayerSettings::Load();
  // Tick 0 is the start of the year 1, earlier than any real clock time, so the timer counts as
  // due at the next check. Text that cannot be read thus costs the player no waiting time.
  EXPECT_EQ(PlayerSettings::NextDailyBonusTimeStamp, 0);
  EXPECT_LT(PlayerSettings::NextDailyBonusTimeStamp, clock().now());
}

TEST_F(PlayerSettingsTest, NextBonusStoredAsAnIntegerCountsAsUnusable) {
  prefs().setInt("NextBonus", 5);
  PlayerSettings::Load();
  // The stored 5 is not turned into the text "5", which would have parsed as tick 5; the result is
  // 0, as for text that cannot be read.
  EXPECT_EQ(PlayerSettings::NextDailyBonusTimeStamp, 0);
}

// One text and what parsing it should give, where nullopt means the text is refused.
struct TicksCase {
  const char* text;
  std::optional<Ticks> ticks;
};
// The quotes make empty and blank texts visible in a failure message.
void PrintTo(const TicksCase& c, std::ostream* os) { *os << std::string("\"") + c.text + "\""; }

// Parsing depends on the text alone, so these cases do without the app fixture and its store and
// clock.
class ParseTicksTest : public ::testing::TestWithParam<TicksCase> {};

TEST_P(ParseTicksTest, ReadsDecimalTicksWithinTheCalendar) {
  EXPECT_EQ(PlayerSettings::ParseTicks(GetParam().text), GetParam().ticks) << '"' << GetParam().text << '"';
}

// White space around the number and a single sign are allowed, and the value must lie from 0 to
// the last tick of the year 9999. "-0" passes because its value is 0, while "-1" falls below the
// range. A number beyond 64 bits must be refused, not wrapped round to one that looks valid. Signs
// without digits, inner spaces, hexadecimal and fractions are refused too.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseTicksTest,
    ::testing::Values(TicksCase{"639000000000000000", 639000000000000000},
                      TicksCase{"  639000000000000000\n", 639000000000000000},
                      TicksCase{"+42", 42}, TicksCase{"0", 0}, TicksCase{"-0", 0},
                      TicksCase{"3155378975999999999", 3155378975999999999},  // 9999-12-31, last tick
                      TicksCase{"3155378976000000000", std::nullopt},         // after the year 9999
                      TicksCase{"-1", std::nullopt},                          // before 0001-01-01
                      TicksCase{"99999999999999999999", std::nullopt},        // beyond 64 bits
                      TicksCase{"abc", std::nullopt}, TicksCase{"", std::nullopt},
                      TicksCase{"   ", std::nullopt}, TicksCase{"12x", std::nullopt},
                      TicksCase{"1 2", std::nullopt}, TicksCase{"+", std::nullopt},
                      TicksCase{"+-5", std::nullopt}, TicksCase{"0x10", std::nullopt},
                      TicksCase{"1.5", std::nullopt}),
    velmora::testing::namedBy([](const TicksCase& c) { return std::string(std::string("\"") + c.text + "\""); }));

}  // namespace
}  // namespace velmora_test
