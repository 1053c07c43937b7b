// The small shared parts: the help window's pages, the background sound's volume, the two-line
// text.
#include <gtest/gtest.h>

#include "game/effects/BackgroundSound.h"
#include "game/screens/HelpWindow.h"
#include "game/screens/ShadowedText.h"
#include "platform/AudioSource.h"
#include "support/AppFixture.h"

namespace velmora_test {
namespace {

class ScreenPartsTest : public AppFixture {};

TEST_F(ScreenPartsTest, HelpWindowTurnsPagesWithoutWrappingAndOpensOnThePageItWasClosedOn) {
  platform::GameObject& root = scene->createObject("Help");
  root.addComponent<platform::AudioSource>();
  auto& help = root.addComponent<velmora::HelpWindow>();
  for (const char* name : {"Page1", "Page2", "Page3"}) help.Pages.push_back(&scene->createObject(name, &root));
  help.SOUND_Click = std::make_shared<const platform::AudioClip>(platform::AudioClip{"audio/click.wav", 0.1f});
  // Gives one digit per page in order, 1 for an active page, so "010" means the second page alone
  // is showing.
  auto shown = [&help] {
    std::string out;
    for (platform::GameObject* page : help.Pages) out += page->activeSelf() ? "1" : "0";
    return out;
  };
  runFor(0.1);
  EXPECT_EQ(shown(), "100");
  help.CLICK_PageBack();  // no page before the first
  EXPECT_EQ(shown(), "100");
  help.CLICK_PageOn();
  help.CLICK_PageOn();
  help.CLICK_PageOn();  // none after the last
  EXPECT_EQ(shown(), "001");
  help.CLICK_PageBack();
  EXPECT_EQ(shown(), "010");
  help.CLICK_Close();
  EXPECT_FALSE(root.activeSelf());
  // Closing only deactivates the window, so the component and its page survive, and opening it
  // again shows the second page, not the first.
  root.setActive(true);
  runFor(0.1);
  EXPECT_EQ(shown(), "010");
  // Six calls were made: back, three times on, back and close. The two that could not turn a page
  // click as well.
  EXPECT_EQ(audio().playCount("audio/click.wav"), 6);
}

// The pays page prices each run at the bet in play; runs that pay nothing are left out.
TEST_F(ScreenPartsTest, HelpPaysAreTimesTheBetPerLine) {
  // The place in the list is the run length less one, and the longest run comes first. At a bet of
  // 25 the 200 for five becomes 5,000 and the 70 for four becomes 1,750.
  EXPECT_EQ(velmora::HelpWindow::paysText({0, 0, 20, 70, 200}, 1), "5 - 200\n4 - 70\n3 - 20");
  EXPECT_EQ(velmora::HelpWindow::paysText({0, 0, 20, 70, 200}, 25), "5 - 5,000\n4 - 1,750\n3 - 500");
  EXPECT_EQ(velmora::HelpWindow::paysText({0, 0, 3, 0, 0}, 2), "3 - 6");
  // The product of 200,000,000,000 does not fit in 32 bits, so the multiplication has to be done
  // in a wider type.
  EXPECT_EQ(velmora::HelpWindow::paysText({0, 0, 2'000'000'000, 0, 0}, 100), "3 - 200,000,000,000");
  EXPECT_EQ(velmora::HelpWindow::paysText({}, 5), "");
}

TEST_F(ScreenPartsTest, BackgroundSoundFollowsTheSoundSwitchAtHalfVolume) {
  platform::GameObject& o = scene->createObject("Crowd");
  auto& source = o.addComponent<platform::AudioSource>();
  o.addComponent<velmora::BackgroundSound>();
  runFor(0.05);
  EXPECT_EQ(source.volume(), 0.5f);
  // The two volumes are set apart on purpose: with the music at full and the sound at zero, a
  // source that followed the music would still be heard.
  velmora::PlayerSettings::SoundVolume = 0.0f;
  velmora::PlayerSettings::MusicVolume = 1.0f;
  runFor(0.05);
  EXPECT_EQ(source.volume(), 0.0f);
}

TEST_F(ScreenPartsTest, RSTextSetsBothLines) {
  platform::GameObject& o = scene->createObject("Caption");
  auto& rs = o.addComponent<velmora::ShadowedText>();
  // The lines are separate labels that the component only points to, so both have to be assigned
  // before SetText is called.
  rs.Line1 = &scene->createObject("Line1", &o).addComponent<platform::TextLabel>();
  rs.Line2 = &scene->createObject("Line2", &o).addComponent<platform::TextLabel>();
  rs.SetText("Home run!");
  EXPECT_EQ(rs.Line1->text, "Home run!");
  EXPECT_EQ(rs.Line2->text, "Home run!");
}

}  // namespace
}  // namespace velmora_test
