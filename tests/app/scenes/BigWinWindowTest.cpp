#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "support/GameScreen.h"

namespace velmora {
namespace {

using testing::GameScreen;

// A bet of 10 per line, the fourth bet of the machine file.
void betTen(GameScreen& g) {
  while (g.credits->betPerLine != 10) g.slot->incBetPerLine();
}

TEST(BigWinWindow, TiersAreStrictlyAbove40_100And150TimesTheBetPerLine) {
  struct Case {
    int win;
    const char* title;    // nullptr: no big win
    const char* fanfare;
  };
  const Case cases[] = {
      {0, nullptr, nullptr},
      {400, nullptr, nullptr},
      {401, "Big Win!", "audio/fanfare_big.wav"},
      {1000, "Big Win!", "audio/fanfare_big.wav"},
      {1001, "HUGE Win!", "audio/fanfare_huge.wav"},
      {1500, "HUGE Win!", "audio/fanfare_huge.wav"},
      {1501, "EPIC Win!", "audio/fanfare_epic.wav"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.win);
    GameScreen g;
    betTen(g);
    PlayerSettings::MusicVolume = 0.0f;  // fanfares follow the music switch
    g.credits->lastWin = c.win;

    const bool opened = g.controller->DisplayWinEffect();

    EXPECT_EQ(opened, c.title != nullptr);
    EXPECT_EQ(g.controller->parts.bigWin.BigWinWindow->activeSelf(), opened);
    EXPECT_EQ(g.controller->bigWin().TotalWin, c.win);
    if (!c.title) continue;
    EXPECT_EQ(g.controller->parts.bigWin.BigWinTitleText->text, c.title);
    const auto* fanfare = g.audio().lastPlay(c.fanfare);
    ASSERT_NE(fanfare, nullptr);
    EXPECT_EQ(fanfare->volume, 0.0f);
    for (const char* other : {"audio/fanfare_big.wav", "audio/fanfare_huge.wav", "audio/fanfare_epic.wav"}) {
      if (std::string(other) != c.fanfare) {
        EXPECT_EQ(g.audio().playCount(other), 0) << other;
      }
    }
  }
}

TEST(BigWinWindow, NotJudgedWhileTheBonusGameIsDue) {
  GameScreen g;
  g.credits->lastWin = 100000;
  g.controller->flow().NeedsMiniGame = true;
  EXPECT_FALSE(g.controller->DisplayWinEffect());
  EXPECT_FALSE(g.controller->parts.bigWin.BigWinWindow->activeSelf());
}

// The message box animates under the same key as the window's opening; whatever a box does
// meanwhile, the window counts, holds, closes and hands over to NextSpin. A daily bonus that
// falls due meanwhile waits for the window to close before its box opens.
TEST(BigWinWindow, AlwaysReachesNextSpinWhateverAMessageBoxDoesDuringItsOpening) {
  enum class Box { None, OpensDuring, ClosesDuring };
  for (const Box box : {Box::None, Box::OpensDuring, Box::ClosesDuring}) {
    SCOPED_TRACE(static_cast<int>(box));
    GameScreen g;
    g.ads().setReady(false);  // the clock jumps far enough for an ad offer too
    const auto dueBonus = [&g] {
      g.clock().advance(20 * platform::kTicksPerHour);
      g.stage.frame(testing::kDt);
    };
    if (box == Box::ClosesDuring) {
      dueBonus();
      ASSERT_NE(g.openBox("Daily Bonus"), nullptr);
      g.runFor(0.6);  // fully open
    }
    g.controller->OnSpinBegin();  // the controls are locked, as after a spin
    betTen(g);
    g.credits->lastWin = 1501;
    ASSERT_TRUE(g.controller->DisplayWinEffect());
    EXPECT_EQ(g.controller->parts.bigWin.BigWinAmountText->text, "0");

    g.runFor(0.1);
    if (box == Box::OpensDuring) {
      dueBonus();
      EXPECT_EQ(g.openBox("Daily Bonus"), nullptr) << "one window at a time";
    } else if (box == Box::ClosesDuring) {
      g.openBox("Daily Bonus")->CLICK_OK();
    }

    g.runFor(1.0);  // 1.1 s in: still counting
    EXPECT_NE(g.controller->parts.bigWin.BigWinAmountText->text, "1,501");
    g.runFor(0.25);  // past the 1.25 s of opening and count
    EXPECT_EQ(g.controller->parts.bigWin.BigWinAmountText->text, "1,501");
    EXPECT_FALSE(g.controlsEnabled());

    g.runFor(2.3);  // past 3.5 s and a few frames for the chain
    EXPECT_FALSE(g.controller->parts.bigWin.BigWinWindow->activeSelf());
    EXPECT_TRUE(g.controlsEnabled()) << "NextSpin gave the controls back";
    EXPECT_EQ(g.controller->parts.texts.LastWinText->text, "Last Win: 1,501");
    EXPECT_EQ(g.controller->parts.bigWin.BigWinWindow->transform().localEulerAngles, glm::vec3(0.0f));
    if (box == Box::ClosesDuring) {
      EXPECT_TRUE(g.boxes().empty()) << "the closed box is removed";
    }
    if (box == Box::OpensDuring) {
      EXPECT_NE(g.openBox("Daily Bonus"), nullptr) << "the waiting box opens after the window";
    }
  }
}

}  // namespace
}  // namespace velmora
