// The small shared parts: the help window's pages, the background sound's volume, the two-line
// text.
#include <gtest/gtest.h>

#include "support/AppFixture.h"
#include "game/BackgroundSound.h"
#include "game/screens/HelpWindow.h"
#include "game/screens/RSText.h"
#include "platform/AudioSource.h"

namespace velmora_test {
namespace {

class ScreenPartsTest : public AppFixture {};

TEST_F(ScreenPartsTest, HelpWindowOpensOnThePageItWasClosedOn) {
  platform::GameObject& root = scene->createObject("Help");
  root.addComponent<platform::AudioSource>();
  auto& help = root.addComponent<velmora::HelpWindow>();
  help.Page1 = &scene->createObject("Page1", &root);
  help.Page2 = &scene->createObject("Page2", &root);
  help.SOUND_Click = std::make_shared<const platform::AudioClip>(platform::AudioClip{"audio/click.wav", 0.1f});
  runFor(0.1);
  EXPECT_TRUE(help.Page1->activeSelf());
  EXPECT_FALSE(help.Page2->activeSelf());

  help.CLICK_Page2();
  EXPECT_FALSE(help.Page1->activeSelf());
  EXPECT_TRUE(help.Page2->activeSelf());
  help.CLICK_Close();
  EXPECT_FALSE(root.activeSelf());
  root.setActive(true);
  runFor(0.1);
  EXPECT_TRUE(help.Page2->activeSelf());
  EXPECT_FALSE(help.Page1->activeSelf());
  help.CLICK_Page1();
  EXPECT_TRUE(help.Page1->activeSelf());
  EXPECT_EQ(audio().playCount("audio/click.wav"), 3);
}

TEST_F(ScreenPartsTest, BackgroundSoundFollowsTheSoundSwitchAtHalfVolume) {
  platform::GameObject& o = scene->createObject("Crowd");
  auto& source = o.addComponent<platform::AudioSource>();
  o.addComponent<velmora::BackgroundSound>();
  runFor(0.05);
  EXPECT_EQ(source.volume(), 0.5f);
  velmora::GlobalVars::SoundVolume = 0.0f;
  velmora::GlobalVars::MusicVolume = 1.0f;
  runFor(0.05);
  EXPECT_EQ(source.volume(), 0.0f);
}

TEST_F(ScreenPartsTest, RSTextSetsBothLines) {
  platform::GameObject& o = scene->createObject("Caption");
  auto& rs = o.addComponent<velmora::RSText>();
  rs.Line1 = &scene->createObject("Line1", &o).addComponent<platform::TextLabel>();
  rs.Line2 = &scene->createObject("Line2", &o).addComponent<platform::TextLabel>();
  rs.SetText("Home run!");
  EXPECT_EQ(rs.Line1->text, "Home run!");
  EXPECT_EQ(rs.Line2->text, "Home run!");
}

}  // namespace
}  // namespace velmora_test
