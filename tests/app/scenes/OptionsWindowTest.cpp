// The options window: switches set from the settings while it fades in, in effect at once,
// stored only by Save; its clicks; its link; and its fades leaving the title's fades alone.
#include <gtest/gtest.h>

#include "app/scenes/OptionsWindowTemplate.h"
#include "game/settings/Settings.h"
#include "game/screens/OptionsWindow.h"
#include "platform/Button.h"
#include "platform/CanvasGroup.h"
#include "support/AppFixture.h"

namespace velmora_test {
namespace {

using velmora::PlayerSettings;
using velmora::OptionsWindow;

// Each test puts the window into the fixture's scene from a prefab, steps time with runFor, and
// compares the switch itself, the value in PlayerSettings and the stored preference. The controls
// act only while SettingUp is false, which holds from the end of the fade-in until Save starts the
// fade-out. Tests of a ready window therefore start with openReady, and only the first test looks
// inside the fade-in.
class OptionsWindowTest : public AppFixture {
 protected:
  OptionsWindowTest() {
    // Set before the template is built from these settings. The More Games test compares the
    // opened link with this same field.
    settings.storeLink = "https://store.example/search?q=pub:Lumo";
    prefab = velmora::optionsWindowTemplate(settings);
  }
  // Opens the window and lets it finish fading in.
  OptionsWindow& openReady() {
    OptionsWindow& w = *scene->instantiate(prefab).getComponent<OptionsWindow>();
    runFor(1.1);
    return w;
  }
  // A running total since the test began, so later checks expect 1 and then 2, not the clicks of
  // the last step alone.
  int clicks() { return audio().playCount("audio/click.wav"); }

  velmora::Settings settings;
  platform::Prefab prefab;
};

TEST_F(OptionsWindowTest, SwitchesShowTheSettingsAndIgnoreTapsWhileFadingIn) {
  // Set before the window exists, since it reads the settings as it comes up. Only music is off,
  // so a window showing both switches alike would fail.
  PlayerSettings::Music = 0;
  PlayerSettings::MusicVolume = 0.0f;
  OptionsWindow& w = *scene->instantiate(prefab).getComponent<OptionsWindow>();
  runFor(0.5);
  EXPECT_FALSE(w.Music->isOn());
  EXPECT_TRUE(w.SoundEffects->isOn());
  EXPECT_TRUE(w.SettingUp);
  EXPECT_GT(w.gameObject().getComponent<platform::CanvasGroup>()->alpha, 0.0f);

  EXPECT_FALSE(w.Music->tap()) << "the switches take no taps while the window fades in";
  // setIsOn goes past the refused tap, so here the window itself must turn the change down and put
  // the switch back, in both directions.
  w.Music->setIsOn(true);
  w.SoundEffects->setIsOn(false);
  EXPECT_EQ(PlayerSettings::Music, 0);
  EXPECT_EQ(PlayerSettings::Sound, 1);
  EXPECT_FALSE(w.Music->isOn()) << "the switch shows the setting in effect";
  EXPECT_TRUE(w.SoundEffects->isOn());
  EXPECT_EQ(clicks(), 0);
  runFor(0.6);
  EXPECT_FALSE(w.SettingUp);
  EXPECT_EQ(w.gameObject().getComponent<platform::CanvasGroup>()->alpha, 1.0f);
  EXPECT_TRUE(w.Music->tap());
  EXPECT_EQ(PlayerSettings::Music, 1);
}

TEST_F(OptionsWindowTest, SwitchesTakeEffectAtOnceButAreStoredOnlyBySave) {
  OptionsWindow& w = openReady();
  w.Music->setIsOn(false);
  EXPECT_EQ(PlayerSettings::Music, 0);
  EXPECT_EQ(PlayerSettings::MusicVolume, 0.0f);
  w.SoundEffects->setIsOn(false);
  EXPECT_EQ(PlayerSettings::Sound, 0);
  EXPECT_EQ(PlayerSettings::SoundVolume, 0.0f);
  EXPECT_FALSE(prefs().hasKey("Music"));
  EXPECT_FALSE(prefs().hasKey("Sound"));

  w.CLICK_Save();
  // The default of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(prefs().getInt("Music", -1), 0);
  EXPECT_EQ(prefs().getInt("Sound", -1), 0);
  EXPECT_FALSE(prefs().hasUnflushedChanges());
  EXPECT_TRUE(w.SettingUp);
  runFor(0.5);
  EXPECT_NE(scene->find("OptionsWindow"), nullptr);
  runFor(0.6);
  EXPECT_EQ(scene->find("OptionsWindow"), nullptr);
}

TEST_F(OptionsWindowTest, SoundSwitchClicksOnlyWhenItTurnsSoundOn) {
  OptionsWindow& w = openReady();
  w.SoundEffects->setIsOn(false);
  EXPECT_EQ(clicks(), 0);
  w.Music->setIsOn(false);  // no click with the sound off
  EXPECT_EQ(clicks(), 0);
  w.SoundEffects->setIsOn(true);
  ASSERT_EQ(clicks(), 1);
  // Full volume shows that the sound setting is already in effect when the click plays.
  EXPECT_EQ(audio().lastPlay("audio/click.wav")->volume, 1.0f);
  w.Music->setIsOn(true);
  EXPECT_EQ(clicks(), 2);
}

TEST_F(OptionsWindowTest, MoreGamesOpensTheStoreLinkAndStaysOpen) {
  OptionsWindow& w = openReady();
  w.CLICK_MoreGames();
  EXPECT_EQ(links().links(), std::vector<std::string>{settings.storeLink});
  EXPECT_EQ(clicks(), 1);
  EXPECT_FALSE(w.SettingUp);
  // Longer than the 1.1 s in which a saved window fades and goes, so one that had begun to close
  // would be missing by now.
  runFor(1.5);
  EXPECT_NE(scene->find("OptionsWindow"), nullptr);
}

TEST_F(OptionsWindowTest, ControlsAreIgnoredWhileFadingOut) {
  OptionsWindow& w = openReady();
  w.CLICK_Save();
  // Counted after the first Save, so any further flush can only come from the calls below.
  const int afterSave = prefs().flushCount();
  w.CLICK_Save();
  w.CLICK_MoreGames();
  w.Music->setIsOn(false);
  EXPECT_EQ(prefs().flushCount(), afterSave);
  EXPECT_TRUE(links().links().empty());
  EXPECT_EQ(PlayerSettings::Music, 1);
  EXPECT_TRUE(w.Music->isOn());
}

TEST_F(OptionsWindowTest, FadesDoNotCutShortTheTitleFadesUnderTheSameKeys) {
  bool titleFadedOut = false;
  OptionsWindow& w = openReady();
  // A 1 s fade already running when Save starts the window's own. The flag is set only on
  // completion, so it stays false if this fade is stopped or replaced.
  stage.tweens().value("FadeScreenOut", 1.0f, 0.0f, 1.0f, platform::Ease::Linear, nullptr,
                       [&] { titleFadedOut = true; });
  w.CLICK_Save();
  runFor(1.1);
  EXPECT_TRUE(titleFadedOut);
  EXPECT_EQ(scene->find("OptionsWindow"), nullptr);
}

}  // namespace
}  // namespace velmora_test
