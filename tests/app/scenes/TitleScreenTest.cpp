// The title screen on the real scene: tickets and notices, Play with its sounds and single
// fade-out, the first-play reward and the daily bonus written so that a crash keeps them, the
// music following the switch, Options and More Games.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/progress/DailyBonusTimer.h"
#include "app/scenes/Scenes.h"
#include "game/settings/Settings.h"
#include "game/screens/MessageBox.h"
#include "game/screens/TitleScreen.h"
#include "platform/AudioSource.h"
#include "platform/Button.h"
#include "support/AppFixture.h"

namespace velmora_test {
namespace {

using velmora::PlayerSettings;
using velmora::TitleScreen;

// Each test drives the real title scene. The constructor registers the scenes, a test prepares
// preferences, ads or clock, and open() loads the title and runs one frame. From then on the tests
// click buttons by handler name and step time, checking labels, played sounds and the static
// PlayerSettings values. What must outlast a crash is read from the flushed preferences, not from
// the screen. Stored values have to be set before open(), since the screen takes them up as it
// starts.
class TitleScreenTest : public AppFixture {
 protected:
  TitleScreenTest() { velmora::registerScenes(stage, settings); }

  // The one frame lets the screen fill its labels before a test reads them. The reference belongs
  // to the loaded scene, so tests use it only before the switch to "Game".
  TitleScreen& open() {
    stage.loadSceneNow("Title Screen");
    stage.frame(kDt);
    return *stage.scene().findComponent<TitleScreen>();
  }
  // Searches the whole scene, so message box buttons such as CLICK_OK are found too. False means
  // either that no button has this handler or that each one found refused the click.
  bool press(const char* handler) {
    for (platform::Button* b : stage.scene().findComponents<platform::Button>()) {
      if (b->handler == handler && b->click()) return true;
    }
    return false;
  }
  // Looks only at flushed entries, so a value that was set but not yet flushed counts as missing.
  // The empty result equals no PreferenceValue, which makes the comparison in a test fail.
  std::optional<platform::PreferenceValue> flushed(const std::string& key) {
    for (const auto& [k, v] : prefs().flushedEntries()) {
      if (k == key) return v;
    }
    return std::nullopt;
  }
  bool titleMusicPlaying() {
    return stage.scene().findComponent<TitleScreen>()->gameObject().getComponent<platform::AudioSource>()->isPlaying();
  }

  velmora::Settings settings;
};

TEST_F(TitleScreenTest, TheNoticeShowsOneYearUntilTheFirstHasPassed) {
  struct Case {
    const char* name;
    int year;
    const char* years;
  };
  settings.copyrightFirstYear = 2026;
  // A range appears only when the current year is past the first: 2031 gives "2026-2031", while
  // 2019 gives plain "2026" and not a range running backwards.
  for (const Case& c : {Case{"the first year", 2026, "2026"}, Case{"a later year", 2031, "2026-2031"},
                        Case{"a clock set before it", 2019, "2026"}}) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(TitleScreen::copyrightNotice(settings, c.year),
              std::string("Copyright \u00a9 ") + c.years + " " + settings.publisherName + "\n" + settings.webAddress);
  }
}

TEST_F(TitleScreenTest, FreshInstallShowsAndStoresTheStartingTickets) {
  TitleScreen& title = open();
  EXPECT_EQ(title.Tickets->text, "5,000");
  // The starting amount has to be stored as well as shown, without any button being pressed.
  EXPECT_EQ(flushed("Tamberlyn_credits"), platform::PreferenceValue(5000));
  EXPECT_EQ(title.VersionText->text, "Version " + settings.version);
  EXPECT_EQ(title.Copyright->text, "Copyright \u00a9 2026 " + settings.publisherName + "\n" + settings.webAddress);
  EXPECT_EQ(title.NextBonusText->text, "Next Bonus In:\n20: 00: 00");
  // Half a second into the 20 hours the part second is dropped, so the label already reads 19: 59:
  // 59.
  runFor(0.5);
  EXPECT_EQ(title.NextBonusText->text, "Next Bonus In:\n19: 59: 59");
  EXPECT_TRUE(titleMusicPlaying());
}

TEST_F(TitleScreenTest, ReadsTheCreditsTheGameLeft) {
  prefs().setInt("Tamberlyn_credits", 1234567);
  EXPECT_EQ(open().Tickets->text, "1,234,567");
}

TEST_F(TitleScreenTest, PlayStopsTheMusicAndPlaysTheJingleAndClick) {
  // With no ad ready, Play goes straight to the fade-out instead of first offering the reward
  // video.
  ads().setReady(false);
  open();
  ASSERT_TRUE(press("BUTTON_CLICK_Play"));
  EXPECT_FALSE(titleMusicPlaying());
  EXPECT_EQ(audio().playCount("audio/title_end.wav"), 1);
  EXPECT_EQ(audio().playCount("audio/click.wav"), 1);
}

TEST_F(TitleScreenTest, PlayWithMusicAndSoundOffIsSilent) {
  // Both switches are stored before the scene loads, so the music must be off from the first frame
  // and not just stopped by Play.
  prefs().setInt("Music", 0);
  prefs().setInt("Sound", 0);
  ads().setReady(false);
  open();
  EXPECT_FALSE(titleMusicPlaying());
  press("BUTTON_CLICK_Play");
  EXPECT_EQ(audio().playCount("audio/title_end.wav"), 0);
  EXPECT_EQ(audio().playCount("audio/click.wav"), 0);
}

TEST_F(TitleScreenTest, PlayPressedTwiceFadesOutOnce) {
  ads().setReady(false);
  open();
  press("BUTTON_CLICK_Play");
  // The later presses land while the first fade is under way, and none of them may act: no options
  // window, no store link, no second fade.
  runFor(0.5);
  press("BUTTON_CLICK_Play");
  press("BUTTON_CLICK_Options");
  press("BUTTON_CLICK_MoreGames");
  EXPECT_EQ(stage.scene().find("OptionsWindow"), nullptr);
  EXPECT_TRUE(links().links().empty());
  // This makes 1.05 s since the first press but only 0.55 s since the second, and the game must be
  // there with the busy display shown once.
  runFor(0.55);
  EXPECT_EQ(stage.scene().name(), "Game");
  EXPECT_EQ(busy().showCount(), 1);
}

TEST_F(TitleScreenTest, FirstPlayRewardIsStoredTogetherWithTheClearedOffer) {
  TitleScreen& title = open();
  press("BUTTON_CLICK_Play");
  // Gives the offer's message box time to open before its OK is pressed.
  runFor(0.6);
  ASSERT_TRUE(press("CLICK_OK"));
  EXPECT_EQ(ads().shows(), std::vector<std::string>{"Android_Rewarded"});
  stage.frame(kDt);  // the video's result arrives
  // 5,000 starting tickets plus a reward of 25,000.
  EXPECT_EQ(title.Tickets->text, "30,000");
  EXPECT_EQ(PlayerSettings::FirstTime, 0);
  // Both values must be durable at the same moment. With only the tickets stored, a crash would
  // let the reward be earned again; with only the cleared offer stored, it would be lost.
  EXPECT_EQ(flushed("Tamberlyn_credits"), platform::PreferenceValue(30000));
  EXPECT_EQ(flushed("FirstTime"), platform::PreferenceValue(0));
  runFor(1.1);
  EXPECT_EQ(stage.scene().name(), "Game");
}

TEST_F(TitleScreenTest, DailyBonusCollectedOnTheTitleSurvivesACrash) {
  TitleScreen& title = open();
  // The first bonus is 20 hours away, so this makes it due and the next frame notices it.
  clock().advance(20 * platform::kTicksPerHour);
  stage.frame(kDt);
  // The next due time is already flushed while the message still waits for its answer. It is
  // stored as text.
  EXPECT_EQ(flushed("NextBonus"), platform::PreferenceValue(std::to_string(PlayerSettings::NextDailyBonusTimeStamp)));
  runFor(0.6);
  ASSERT_TRUE(press("CLICK_OK"));
  // 5,000 plus the daily bonus of 20,000.
  EXPECT_EQ(title.Tickets->text, "25,000");
  EXPECT_EQ(flushed("Tamberlyn_credits"), platform::PreferenceValue(25000));
}

TEST_F(TitleScreenTest, BonusFallingDueAfterPlayIsLeftForTheGame) {
  ads().setReady(false);
  open();
  // Copied before Play, so that the check below can show the due time was not moved on.
  const platform::Ticks due = PlayerSettings::NextDailyBonusTimeStamp;
  press("BUTTON_CLICK_Play");
  // The bonus falls due only after Play was pressed; in the other order the title would offer it,
  // as in the test above.
  clock().advance(20 * platform::kTicksPerHour);
  runFor(0.5);
  EXPECT_EQ(stage.scene().find("MessageBox"), nullptr);
  EXPECT_EQ(PlayerSettings::NextDailyBonusTimeStamp, due);  // still due when the game starts
  runFor(0.6);
  EXPECT_EQ(stage.scene().name(), "Game");
}

TEST_F(TitleScreenTest, NotificationsAnswerPaysOnlyForOK) {
  TitleScreen& title = open();
  // The answer handler is called directly, with no message box open. Cancel leaves 5,000, and OK
  // adds 10,000 and flushes the new total.
  title.DONE_MessageBoxNotifications(velmora::MessageBox::kCancel);
  EXPECT_EQ(title.Tickets->text, "5,000");
  title.DONE_MessageBoxNotifications(velmora::MessageBox::kOK);
  EXPECT_EQ(title.Tickets->text, "15,000");
  EXPECT_EQ(flushed("Tamberlyn_credits"), platform::PreferenceValue(15000));
}

TEST_F(TitleScreenTest, CreditsNeverWrapRound) {
  prefs().setInt("Tamberlyn_credits", 2'147'480'000);
  // Marks a bonus as owed before the screen opens, so OK has something to pay without moving the
  // clock.
  prefs().setInt(velmora::DailyBonusTimer::kOwedKey, 1);
  TitleScreen& title = open();
  title.DONE_MessageBox(velmora::MessageBox::kOK);
  // Only 3,647 tickets fit below the largest 32-bit int. A bonus of 20,000 would overflow, so the
  // total stops at the limit.
  EXPECT_EQ(title.Credits, 2'147'483'647);
}

TEST_F(TitleScreenTest, MusicFollowsTheSwitchWithinAFrame) {
  open();
  // Only the static value changes here, with no button or event, so the screen has to look at it
  // again during the frame, for off and for on.
  PlayerSettings::Music = 0;
  stage.frame(kDt);
  EXPECT_FALSE(titleMusicPlaying());
  PlayerSettings::Music = 1;
  stage.frame(kDt);
  EXPECT_TRUE(titleMusicPlaying());
}

TEST_F(TitleScreenTest, OptionsOpenInTheHolderAndMoreGamesOpensTheStore) {
  TitleScreen& title = open();
  ASSERT_TRUE(press("BUTTON_CLICK_Options"));
  ASSERT_EQ(title.Holder->childCount(), 1u);
  EXPECT_EQ(title.Holder->child(0).name, "OptionsWindow");
  // More Games still answers while the options window is open, and each of the two presses plays
  // one click.
  ASSERT_TRUE(press("BUTTON_CLICK_MoreGames"));
  EXPECT_EQ(links().links(), std::vector<std::string>{settings.storeLink});
  EXPECT_EQ(audio().playCount("audio/click.wav"), 2);
}

}  // namespace
}  // namespace velmora_test
