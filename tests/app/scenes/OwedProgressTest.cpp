// What the player is owed survives leaving the game screen and a restart on the same store: a
// daily bonus granted and not collected, and a failing save is said on the screen.
#include <gtest/gtest.h>

#include <memory>

#include "game/progress/DailyBonusTimer.h"
#include "game/settings/PlayerSettings.h"
#include "game/hud/SaveNotice.h"
#include "game/screens/MessageBox.h"
#include "game/screens/MessageBoxTexts.h"
#include "platform/services/MemoryPreferenceStore.h"
#include "support/GameScreen.h"

namespace velmora {
namespace {

using testing::GameScreen;

const platform::TextLabel* saveNoticeText(GameScreen& g) {
  const auto* notice = g.stage.scene().findComponent<SaveNotice>();
  return notice != nullptr ? notice->Text : nullptr;
}

int openBonusBoxes(GameScreen& g) {
  int n = 0;
  for (std::size_t i = 0; i < g.controller->parts.windows.Holder->childCount(); ++i) {
    const auto* box = g.controller->parts.windows.Holder->child(i).getComponent<MessageBox>();
    n += box != nullptr && box->Title != nullptr && box->Title->text == MessageBoxTexts::dailyBonus().title ? 1 : 0;
  }
  return n;
}

TEST(OwedProgress, ADailyBonusNotCollectedIsShownAgainAndPaidOnce) {
  GameScreen g;
  const int start = g.credits->totalCredits();
  g.clock().advance(21 * platform::kTicksPerHour);
  g.runFor(0.5);
  ASSERT_EQ(openBonusBoxes(g), 1);
  EXPECT_TRUE(g.prefs().hasKey(DailyBonusTimer::kOwedKey)) << "granted and owed in the same save";

  // The screen goes (a quit, or the game closed) with the box open: the bonus stays owed.
  g.open(kTitleScene);
  g.open(kGameScene);
  g.controller = g.stage.scene().findComponent<GameController>();
  g.credits = g.controller->parts.Credits;
  g.runFor(0.5);
  ASSERT_EQ(openBonusBoxes(g), 1) << "the box is shown again";
  auto* box = g.controller->parts.windows.Holder->child(0).getComponent<MessageBox>();
  ASSERT_NE(box, nullptr);
  box->CLICK_OK();
  g.runFor(2.0);
  EXPECT_EQ(g.credits->totalCredits(), start + DailyBonusTimer::kAmount);
  EXPECT_FALSE(g.prefs().hasKey(DailyBonusTimer::kOwedKey));
  // Collected: not paid again, and no box until the next one falls due.
  g.open(kGameScene);
  g.controller = g.stage.scene().findComponent<GameController>();
  g.runFor(0.5);
  EXPECT_EQ(openBonusBoxes(g), 0);
  EXPECT_EQ(g.controller->parts.Credits->totalCredits(), start + DailyBonusTimer::kAmount);
}

TEST(OwedProgress, AFailingSaveIsSaidOnTheScreenUntilSavingWorksAgain) {
  GameScreen g;
  auto& store = static_cast<platform::MemoryPreferenceStore&>(g.prefs());
  const platform::TextLabel* text = saveNoticeText(g);
  ASSERT_NE(text, nullptr);
  EXPECT_FALSE(text->gameObject().activeInHierarchy());

  store.failWrites("disk full");
  g.force(g.noWin());
  g.controller->CLICK_Spin();
  g.runFor(0.2);
  ASSERT_TRUE(text->gameObject().activeInHierarchy());
  EXPECT_EQ(text->text, SaveNotice::failingText("disk full"));

  store.failWrites("");
  ASSERT_TRUE(store.flush());
  g.runFor(0.2);
  EXPECT_TRUE(text->gameObject().activeInHierarchy());
  EXPECT_EQ(text->text, SaveNotice::kRecoveredText);
  g.runFor(SaveNotice::kRecoveredSeconds + 0.5);
  EXPECT_FALSE(text->gameObject().activeInHierarchy());
}

}  // namespace
}  // namespace velmora
