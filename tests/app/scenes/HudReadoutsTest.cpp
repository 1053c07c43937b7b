#include <gtest/gtest.h>

#include "engine/display/CreditCountUp.h"

#include <vector>

#include "support/HudStage.h"

namespace velmora {
namespace {

using testing::B;
using testing::gridWith;
using testing::HudStage;
using testing::J;
using testing::kFrame;

std::vector<platform::TextLabel*> labelsOf(const HudReadouts& gui) {
  return {gui.bet, gui.lines, gui.won, gui.credits, gui.winReadout, gui.scatter5, gui.scatter6, gui.scatter7, gui.level};
}

TEST(HudReadouts, StartsWithEveryReadout) {
  HudStage hud;
  hud.scatters->setEnabled(false);
  hud.scatters->setMeters({1000, 12345, 100000});
  hud.stage.frame(kFrame);
  const HudReadouts& gui = *hud.gui;
  EXPECT_EQ(gui.slot, hud.slot);
  EXPECT_EQ(gui.bet->text, "1");
  EXPECT_EQ(gui.lines->text, "1");
  EXPECT_EQ(gui.credits->text, "1,000");
  EXPECT_EQ(gui.level->text, "1");
  EXPECT_EQ(gui.won->text, "");
  EXPECT_EQ(gui.scatter5->text, "$1,000");
  EXPECT_EQ(gui.scatter6->text, "$12,345");
  EXPECT_EQ(gui.scatter7->text, "$100,000");
}

// The readouts through one winning spin: "GOOD LUCK!" while the reels spin, then the win on show
// (nothing in the gaps between wins), the last win and the credits counting up.
TEST(HudReadouts, FollowsASpin) {
  HudStage hud;
  const HudReadouts& gui = *hud.gui;
  hud.slot->spinWithResult(gridWith(J, 3, {{B, 4, 4}, {B, 4, 4}, {B, 4, 4}, {4, 4, 4}, {4, 4, 4}}), false);
  hud.stage.frame(kFrame);
  EXPECT_EQ(hud.slot->state(), slots::SlotState::spinning);
  EXPECT_EQ(gui.won->text, "GOOD LUCK!");
  EXPECT_EQ(gui.winReadout->text, "");
  EXPECT_EQ(gui.credits->text, "999");

  ASSERT_TRUE(hud.stepUntil([&] { return hud.wins->currentWin != nullptr; }));
  hud.stage.frame(kFrame);
  ASSERT_EQ(hud.results().size(), 2u);
  EXPECT_EQ(gui.winReadout->text, "3 BALL ON LINE 1 PAYS 5");
  EXPECT_EQ(gui.won->text, "8");
  EXPECT_EQ(gui.credits->text, std::to_string(hud.slot->creditsReadout()));
  EXPECT_LT(hud.slot->creditsReadout(), 999 + 8);

  ASSERT_TRUE(hud.stepUntil([&] { return hud.wins->isBetweenWins(); }));
  hud.stage.frame(kFrame);
  EXPECT_EQ(gui.winReadout->text, "");
  ASSERT_TRUE(hud.stepUntil([&] { return hud.wins->currentWin == &hud.results()[1]; }));
  hud.stage.frame(kFrame);
  EXPECT_EQ(gui.winReadout->text, "3 JACKPOT SCATTER PAYS 3");

  ASSERT_TRUE(hud.stepUntil([&] { return hud.slot->refs().countUp->queue() == 0; }));
  hud.stage.frame(kFrame);
  EXPECT_EQ(gui.credits->text, "1,007");
}

TEST(HudReadouts, LeavesEveryLabelAloneWhileTheWinDisplayHasNoWinYet) {
  HudStage hud;
  for (platform::TextLabel* label : labelsOf(*hud.gui)) label->text = "untouched";
  hud.scatters->setMeters({1005, 10000, 100000});
  hud.slot->incBetPerLine();
  hud.slot->setState(slots::SlotState::playingwins);  // entered, and nothing shown yet
  hud.stage.run(3, kFrame);
  ASSERT_EQ(hud.wins->currentWin, nullptr);
  for (platform::TextLabel* label : labelsOf(*hud.gui)) EXPECT_EQ(label->text, "untouched");
}

// Credits, bet, lines and level follow the machine between win displays too, so that a losing
// spin or a bet change never leaves them showing old values.
TEST(HudReadouts, AccountReadoutsFollowTheMachineOutsideTheWinDisplay) {
  HudStage hud;
  hud.slot->incBetPerLine();
  hud.credits->depositCredits(500);
  hud.leveling->AwardXp(60);
  hud.stage.frame(kFrame);
  EXPECT_EQ(hud.gui->bet->text, "25");
  EXPECT_EQ(hud.gui->credits->text, "1,500");
  EXPECT_EQ(hud.gui->level->text, "2");
  hud.slot->incLinesPlayed();
  hud.stage.frame(kFrame);
  EXPECT_EQ(hud.gui->lines->text, "2");
  EXPECT_EQ(hud.gui->bet->text, "50");
}

// A screen that counts the credits itself has the readout show its count, not run ahead of it.
TEST(HudReadouts, CreditsFollowTheScreensOwnCountOnceTold) {
  HudStage hud;
  hud.gui->showCredits(29'908);
  hud.credits->depositCredits(28'989);
  hud.stage.frame(kFrame);
  EXPECT_EQ(hud.gui->credits->text, "29,908");
  hud.gui->showCredits(29'989);
  EXPECT_EQ(hud.gui->credits->text, "29,989");
}

}  // namespace
}  // namespace velmora
