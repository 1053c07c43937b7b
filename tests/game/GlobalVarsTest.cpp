// The shared settings: defaults of a fresh install, load and save through the store, the text
// form of the next-bonus time.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/GlobalVars.h"
#include "platform/services/CivilTime.h"
#include "support/AppFixture.h"
#include "support/CaseName.h"

namespace velmora_test {
namespace {

using velmora::GlobalVars;
using platform::Ticks;

class GlobalVarsTest : public AppFixture {};

TEST_F(GlobalVarsTest, EmptyStoreGivesTheDefaultsOfAFreshInstall) {
  // The virtual clock moves only when told to, so the due times can be compared exactly instead of
  // within a margin.
  const Ticks start = clock().now();
  GlobalVars::Load();
  EXPECT_EQ(GlobalVars::Music, 1);
  EXPECT_EQ(GlobalVars::Sound, 1);
  EXPECT_EQ(GlobalVars::FirstTime, 1);
  EXPECT_EQ(GlobalVars::AskNotifications, 1);
  EXPECT_EQ(GlobalVars::MusicVolume, 1.0f);
  EXPECT_EQ(GlobalVars::SoundVolume, 1.0f);
  EXPECT_EQ(GlobalVars::NextDailyBonusTimeStamp, start + 20 * platform::kTicksPerHour);
  EXPECT_EQ(GlobalVars::NextAdTimeStamp, start + 5 * platform::kTicksPerMinute);
  EXPECT_TRUE(prefs().entries().empty());  // loading writes nothing
}

TEST_F(GlobalVarsTest, TimersAreSetOnceNotAtEveryLoad) {
  const Ticks bonus = GlobalVars::NextDailyBonusTimeStamp;
  // Had a load started the timer again, the bonus would now be due three hours later than before,
  // and a player who keeps coming back would never reach it.
  clock().advance(3 * platform::kTicksPerHour);
  GlobalVars::Load();
  GlobalVars::Load();
  EXPECT_EQ(GlobalVars::NextDailyBonusTimeStamp, bonus);
}

TEST_F(GlobalVarsTest, StoredSwitchesSetTheVolumes) {
  // Only the switches are stored; the volumes are derived from them on load, 0 giving silence and
  // 1 full volume.
  prefs().setInt("Music", 0);
  prefs().setInt("Sound", 1);
  GlobalVars::Load();
  EXPECT_EQ(GlobalVars::Music, 0);
  EXPECT_EQ(GlobalVars::MusicVolume, 0.0f);
  EXPECT_EQ(GlobalVars::SoundVolume, 1.0f);
}

TEST_F(GlobalVarsTest, AbsentKeysKeepWhatTheProcessSet) {
  // Both flags are moved away from their default of 1, so a load that put defaults in place of
  // absent keys would be caught. The stored Sound shows that the load did read the store.
  GlobalVars::FirstTime = 0;
  GlobalVars::AskNotifications = 0;
  prefs().setInt("Sound", 0);
  GlobalVars::Load();
  EXPECT_EQ(GlobalVars::FirstTime, 0);
  EXPECT_EQ(GlobalVars::AskNotifications, 0);
  EXPECT_EQ(GlobalVars::Sound, 0);
}

TEST_F(GlobalVarsTest, SaveThenLoadChangesNothingAndFlushes) {
  // The added ticks are a fraction of a second, which a text form in whole seconds would lose on
  // the way.
  const Ticks future = platform::ticksFromCivil(2031, 2, 3, 4, 5, 6) + 1234567;
  GlobalVars::Music = 0;
  GlobalVars::Sound = 1;
  GlobalVars::FirstTime = 0;
  GlobalVars::AskNotifications = 0;
  GlobalVars::RealityCheck = 60;
  GlobalVars::NextDailyBonusTimeStamp = future;
  const Ticks ad = GlobalVars::NextAdTimeStamp;
  ASSERT_TRUE(GlobalVars::SaveSwitches());
  EXPECT_FALSE(prefs().hasUnflushedChanges());
  EXPECT_EQ(prefs().getString("NextBonus"), std::to_string(future));

  // Stands in for a restart: what the process held is wiped, so the values checked below can only
  // come from the store.
  GlobalVars::Initialize();  // a new run
  GlobalVars::Load();
  EXPECT_EQ(GlobalVars::Music, 0);
  EXPECT_EQ(GlobalVars::MusicVolume, 0.0f);
  EXPECT_EQ(GlobalVars::Sound, 1);
  EXPECT_EQ(GlobalVars::FirstTime, 0);
  EXPECT_EQ(GlobalVars::AskNotifications, 0);
  EXPECT_EQ(GlobalVars::RealityCheck, 60);
  EXPECT_EQ(GlobalVars::NextDailyBonusTimeStamp, future);
  // Equal only because the clock has not moved: the new run sets the same five minutes from the
  // same start.
  EXPECT_EQ(GlobalVars::NextAdTimeStamp, ad);  // a new run's own, never stored
  for (const auto& [key, value] : prefs().entries()) EXPECT_NE(key, "NextAdTimeStamp");
  // One entry each for the two switches, the two flags, the reality check and the next bonus; the
  // volumes and the ad time must not add any.
  EXPECT_EQ(prefs().entries().size(), 6u);
}

// Only the choices the options window offers are read back; an edited number means none.
TEST_F(GlobalVarsTest, ARealityCheckIsEvery30Or60MinutesOrNone) {
  const std::pair<int, int> cases[] = {{30, 30}, {60, 60}, {0, 0}, {45, 0}, {-30, 0}, {2147483647, 0}};
  for (const auto& [stored, read] : cases) {
    // Reset for each row, so a 30 or 60 read before cannot linger and be taken for the stored
    // value.
    GlobalVars::Initialize();
    prefs().setInt("RealityCheck", stored);
    GlobalVars::Load();
    EXPECT_EQ(GlobalVars::RealityCheck, read) << stored;
  }
}

// The options window's switches hold for the run when not saved: no other screen's save stores
// them and no screen's load undoes them.
TEST_F(GlobalVarsTest, OnlySaveSwitchesStoresTheSwitchesAndLoadKeepsUnsavedOnes) {
  prefs().setInt("Music", 1);
  prefs().setInt("Sound", 1);
  GlobalVars::Load();
  GlobalVars::Music = 0;
  GlobalVars::MusicVolume = 0.0f;
  ASSERT_TRUE(GlobalVars::Save());
  // The fallback of -1 is neither switch position, so a missing key would not pass for a stored
  // one.
  EXPECT_EQ(prefs().getInt("Music", -1), 1);
  // The store still says 1 and memory says 0. The unsaved choice has to win, or opening another
  // screen would turn the music back on.
  GlobalVars::Load();  // the next screen starts
  EXPECT_EQ(GlobalVars::Music, 0);
  EXPECT_EQ(GlobalVars::MusicVolume, 0.0f);
  EXPECT_EQ(GlobalVars::Sound, 1);

  ASSERT_TRUE(GlobalVars::SaveSwitches());
  EXPECT_EQ(prefs().getInt("Music", -1), 0);
  prefs().setInt("Music", 1);  // stored since, say by an older run
  GlobalVars::Load();
  EXPECT_EQ(GlobalVars::Music, 1) << "a saved switch follows the store again";
}

TEST_F(GlobalVarsTest, UnusableNextBonusTextMakesTheBonusDueNow) {
  prefs().setString("NextBonus", "abc");
  GlobalVars::Load();
  // An unreadable time differs from an absent one: an absent key starts a 20 hour wait, while this
  // gives tick 0, which lies before any current time.
  EXPECT_EQ(GlobalVars::NextDailyBonusTimeStamp, 0);
  EXPECT_LT(GlobalVars::NextDailyBonusTimeStamp, clock().now());
}

TEST_F(GlobalVarsTest, NextBonusStoredAsAnIntegerCountsAsUnusable) {
  // The key exists but holds the wrong type. It must neither be read as tick 5 nor be treated as
  // absent.
  prefs().setInt("NextBonus", 5);
  GlobalVars::Load();
  EXPECT_EQ(GlobalVars::NextDailyBonusTimeStamp, 0);
}

// An empty optional means the text is refused. It is needed because 0 is a valid result and could
// not also signal failure.
struct TicksCase {
  const char* text;
  std::optional<Ticks> ticks;
};
// GoogleTest finds this by argument type and uses it to print the parameter; otherwise a failure
// would show the struct's raw bytes.
void PrintTo(const TicksCase& c, std::ostream* os) { *os << std::string("\"") + c.text + "\""; }

class ParseTicksTest : public ::testing::TestWithParam<TicksCase> {};

TEST_P(ParseTicksTest, ReadsDecimalTicksWithinTheCalendar) {
  EXPECT_EQ(GlobalVars::ParseTicks(GetParam().text), GetParam().ticks) << '"' << GetParam().text << '"';
}

// The upper limit is tested one tick apart: the last tick of 9999 is read, the next is refused.
// Blanks are dropped around the number but not inside it, and one sign is allowed if digits
// follow.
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
