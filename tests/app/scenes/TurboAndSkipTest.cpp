// Turbo changes the time a spin takes and nothing it shows or pays (the outcome is decided
// when the bet is taken, whatever the reels' pace); a tap during a win's
// count-up ends the count at once with the same credits; a tap in the big-win window shows the
// whole amount while the window keeps its time.
#include <gtest/gtest.h>

#include "engine/display/CreditCountUp.h"

#include <vector>

#include "engine/records/GameRecordBook.h"
#include "engine/display/SlotWins.h"
#include "game/hud/TurboMode.h"
#include "game/bonus/MiniGame.h"
#include "support/GameScreen.h"

namespace velmora {
namespace {

using testing::GameScreen;

struct Played {
  std::vector<std::vector<std::vector<int>>> grids;
  std::vector<int> balances;
  double seconds = 0.0;  // from the first press to the controls coming back after the last spin
};

// Plays unforced spins one after another, each once the controls are back.
Played play(bool turbo, int spins) {
  GameScreen g;
  g.ads().setReady(false);
  auto* mode = g.stage.scene().findComponent<TurboMode>();
  EXPECT_NE(mode, nullptr);
  if (turbo) mode->Switch->setIsOn(true);
  Played out;
  const double start = g.stage.time();
  for (int i = 0; i < spins; ++i) {
    EXPECT_TRUE(g.runUntil([&] { return g.controlsEnabled() && !g.controller->countUpRunning(); }));
    EXPECT_TRUE(g.spinButton().click());
    int pick = 0;
    EXPECT_TRUE(g.runUntil(
        [&] {
          // A bonus game waits for its picks: the same batters each time.
          if (MiniGame* m = g.controller->parts.windows.Minigame; m->gameObject().activeSelf() && m->CanPick) m->CLICK_Shoot(pick++);
          return g.controlsEnabled() && g.controller->flow().FreeSpins == 0;
        },
        120.0))
        << "spin " << i;
    out.balances.push_back(g.credits->totalCredits());
  }
  out.seconds = g.stage.time() - start;
  for (const slots::GameRecord& game : slots::GameRecordBook(g.prefs()).all()) {
    for (const slots::RecordedSpin& spin : game.spins) out.grids.push_back(spin.grid);
  }
  return out;
}

TEST(Turbo, TheSameSeedGivesTheSameSpinsInLessTime) {
  const Played normal = play(false, 12);
  const Played turbo = play(true, 12);
  ASSERT_GE(normal.grids.size(), 12u);
  EXPECT_EQ(turbo.grids, normal.grids);
  EXPECT_EQ(turbo.balances, normal.balances);
  EXPECT_LT(turbo.seconds, normal.seconds * 0.7) << turbo.seconds << " s against " << normal.seconds << " s";
}

TEST(Turbo, TheSameSpinStopsInLessThanHalfTheTimeAndPaysTheSame) {
  double seconds[2] = {0.0, 0.0};
  int balance[2] = {0, 0};
  for (const bool turbo : {false, true}) {
    GameScreen g;
    g.ads().setReady(false);
    g.stage.scene().findComponent<TurboMode>()->Switch->setIsOn(turbo);
    slots::Slot::Result grid = g.noWin();
    for (int r = 0; r < 3; ++r) grid[static_cast<std::size_t>(r)][0] = g.symbol("hot_dog");
    g.force(grid);
    const double start = g.stage.time();
    ASSERT_TRUE(g.spinButton().click());
    ASSERT_TRUE(g.runUntil([&] { return g.slot->state() == slots::SlotState::playingwins; }, 10.0));
    seconds[turbo] = g.stage.time() - start;
    ASSERT_TRUE(g.runUntil([&] { return g.controlsEnabled() && !g.controller->countUpRunning(); }));
    balance[turbo] = g.credits->credits;
  }
  EXPECT_LT(seconds[1], seconds[0] * 0.5) << seconds[1] << " s against " << seconds[0] << " s";
  EXPECT_EQ(balance[1], balance[0]);
  EXPECT_EQ(balance[1], 5000 - 20 + 9);
}

TEST(Turbo, TheSwitchIsKeptAndTakesHoldOfTheReelsAndTheWinDisplay) {
  GameScreen g;
  auto* mode = g.stage.scene().findComponent<TurboMode>();
  const float showWin = g.slot->refs().wins->showWinTime;
  mode->Switch->setIsOn(true);
  EXPECT_FLOAT_EQ(g.slot->timeScale(), TurboMode::kTimeScale);
  EXPECT_FLOAT_EQ(g.slot->refs().wins->showWinTime, showWin * TurboMode::kTimeScale);
  EXPECT_EQ(g.prefs().getInt(TurboMode::kKey), 1);

  g.enter();  // the screen again: the switch comes back on
  mode = g.stage.scene().findComponent<TurboMode>();
  EXPECT_TRUE(mode->Switch->isOn());
  EXPECT_FLOAT_EQ(g.slot->timeScale(), TurboMode::kTimeScale);
  mode->Switch->setIsOn(false);
  EXPECT_FLOAT_EQ(g.slot->timeScale(), 1.0f);
  EXPECT_FLOAT_EQ(g.slot->refs().wins->showWinTime, showWin);
}

// Five hot dogs on the middle row: 90 at a bet of 1, a big win.
slots::Slot::Result fiveHotDogs(const GameScreen& g) {
  slots::Slot::Result grid = g.noWin();
  for (auto& reel : grid) reel[1] = g.symbol("hot_dog");
  return grid;
}

TEST(Skip, ATapDuringTheCountUpEndsItAtOnceWithTheSameCredits) {
  GameScreen g;
  g.ads().setReady(false);
  slots::Slot::Result grid = g.noWin();
  for (int r = 0; r < 3; ++r) grid[static_cast<std::size_t>(r)][0] = g.symbol("hot_dog");  // line 2: 9
  g.force(grid);
  ASSERT_TRUE(g.spinButton().click());
  ASSERT_TRUE(g.runUntil([&] { return g.controller->countUpRunning(); }, 10.0));
  g.runFor(0.3);
  ASSERT_LT(g.slot->refs().countUp->counted(), g.slot->refs().countUp->queue());  // still counting
  platform::GameObject* area = g.controller->parts.buttons.SkipArea;
  ASSERT_TRUE(area->activeInHierarchy());
  // The spin button is locked while the wins show: the tap lands on the area under it.
  EXPECT_FALSE(g.spinButton().interactable);
  ASSERT_TRUE(area->getComponent<platform::Button>()->click());
  EXPECT_FALSE(g.controller->countUpRunning());
  EXPECT_EQ(g.credits->totalCredits(), 5000 - 20 + 9);
  EXPECT_EQ(g.slot->creditsReadout(), 5000 - 20 + 9);
  EXPECT_EQ(g.controller->parts.texts.TicketsText->text, "4,989");
  g.stage.frame(testing::kDt);
  EXPECT_FALSE(area->activeSelf());
  ASSERT_TRUE(g.runUntil([&] { return g.controlsEnabled(); }));
  EXPECT_EQ(g.credits->credits, 4989);
  EXPECT_EQ(g.prefs().getInt("Tamberlyn_credits"), 4989);
}

TEST(Skip, ThePressOfTheSpinButtonDuringACountUpEndsTheCountAndSpinsNothing) {
  GameScreen g;
  g.ads().setReady(false);
  // Four pennants on the middle row at a bet of 10: 400, no big win, counted for 3 seconds
  // while the controls come back after 1.85.
  while (g.credits->betPerLine != 10) g.slot->incBetPerLine();
  slots::Slot::Result grid = g.noWin();
  for (int r = 0; r < 4; ++r) grid[static_cast<std::size_t>(r)][1] = g.symbol("pennant");
  g.force(grid);
  ASSERT_TRUE(g.spinButton().click());
  ASSERT_TRUE(g.runUntil([&] { return g.controlsEnabled(); }, 20.0));
  ASSERT_TRUE(g.controller->countUpRunning()) << "the count ended before the controls came back";
  EXPECT_TRUE(g.spinButton().click());
  EXPECT_FALSE(g.controller->countUpRunning());
  EXPECT_EQ(g.slot->state(), slots::SlotState::playingwins);  // no new spin
  EXPECT_EQ(g.slot->creditsReadout(), 5000 - 200 + 400);
  EXPECT_EQ(g.controller->parts.texts.TicketsText->text, "5,200");
  EXPECT_TRUE(g.spinButton().click());  // the next press spins
  EXPECT_EQ(g.slot->state(), slots::SlotState::spinning);
}

TEST(Skip, ATapInTheBigWinWindowShowsTheWholeAmountAndTheWindowKeepsItsTime) {
  double closedAt[2] = {0.0, 0.0};
  for (const bool tap : {false, true}) {
    GameScreen g;
    g.ads().setReady(false);
    g.force(fiveHotDogs(g));
    ASSERT_TRUE(g.spinButton().click());
    ASSERT_TRUE(g.runUntil([&] { return g.controller->parts.bigWin.BigWinWindow->activeSelf(); }, 20.0));
    g.runFor(0.5);  // opened, counting
    if (tap) {
      ASSERT_NE(g.controller->parts.bigWin.BigWinAmountText->text, "90");
      ASSERT_TRUE(g.controller->parts.buttons.SkipArea->getComponent<platform::Button>()->click());
      EXPECT_EQ(g.controller->parts.bigWin.BigWinAmountText->text, "90");
      g.runFor(0.2);
      EXPECT_EQ(g.controller->parts.bigWin.BigWinAmountText->text, "90");
    }
    ASSERT_TRUE(g.runUntil([&] { return !g.controller->parts.bigWin.BigWinWindow->activeSelf(); }, 20.0));
    closedAt[tap] = g.stage.time();
  }
  EXPECT_NEAR(closedAt[1], closedAt[0], 2 * testing::kDt);
}

}  // namespace
}  // namespace velmora
