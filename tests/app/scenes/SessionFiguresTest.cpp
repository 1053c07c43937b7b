// The session's figures on the built game screen: the result of play is what the spins, their
// free spins and bonus games won less what they staked, and the bonuses received stand apart
// from it, under the quit button and in the reality check.
#include <gtest/gtest.h>

#include <string>

#include "game/hud/SessionFigures.h"
#include "game/progress/PlaySession.h"
#include "game/settings/PlayerSettings.h"
#include "support/GameScreen.h"

namespace velmora {
namespace {

using testing::GameScreen;
using testing::kDt;

// The figures under the time played and the spins.
std::string moneyLines(const std::string& text) { return text.substr(text.find('\n') + 1); }

void collectDailyBonus(GameScreen& g) {
  g.clock().advance(21 * platform::kTicksPerHour);
  ASSERT_TRUE(g.runUntil([&] { return g.openBox("Daily Bonus") != nullptr; }, 2.0));
  g.openBox("Daily Bonus")->CLICK_OK();
  ASSERT_TRUE(g.runUntil([&] { return g.controlsEnabled(); }, 5.0));
}

TEST(SessionFigures, FiveLosingSpinsAndADailyBonusShowTheResultOfPlayApartFromTheBonus) {
  GameScreen g;
  g.ads().setReady(false);
  auto grids = g.forceEverySpin(g.noWin());
  for (int i = 0; i < 5; ++i) {
    g.controller->CLICK_Spin();
    ASSERT_TRUE(g.runUntil([&] { return g.controlsEnabled(); }, 10.0));
  }
  collectDailyBonus(g);
  g.stage.frame(kDt);
  const auto* figures = g.stage.scene().findComponent<SessionFigures>();
  ASSERT_NE(figures, nullptr);
  EXPECT_EQ(moneyLines(figures->SessionText->text), "Result of play -100\nBonuses +20,000");

  PlayerSettings::RealityCheck = 30;
  PlaySession::SecondsPlayed = 30 * 60.0;
  ASSERT_TRUE(g.runUntil([&] { return g.openBox("Reality Check") != nullptr; }, 1.0));
  EXPECT_EQ(g.openBox("Reality Check")->Message->text,
            "You have played for 30 minutes.\nResult of play this session: -100 tickets.\n"
            "Bonuses received: +20,000 tickets.");
}

// Without a bonus, the result of play is the balance's whole change; the paid spins' bets are
// all that was staked.
TEST(SessionFigures, FreeSpinsAndTheBonusGameWonByASpinArePlay) {
  GameScreen g;
  g.ads().setReady(false);
  const int start = g.credits->totalCredits();
  auto grids = g.forceInTurn({g.scatters("free_spins", 3)});
  g.controller->CLICK_Spin();
  ASSERT_TRUE(g.runUntil([&] { return g.controlsEnabled() && g.controller->flow().FreeSpins == 0; }, 120.0));
  auto bonusGame = g.forceInTurn({g.scatters("bonus_game", 3)});
  g.controller->CLICK_Spin();
  MiniGame& mini = *g.controller->parts.windows.Minigame;
  ASSERT_TRUE(g.runUntil([&] { return mini.gameObject().activeSelf(); }, 10.0));
  for (int i = 0; i < MiniGame::kPicks; ++i) {
    mini.CLICK_Shoot(i);
    g.runFor(0.8);
  }
  ASSERT_TRUE(g.runUntil([&] { return g.controlsEnabled(); }, 30.0));

  EXPECT_EQ(PlaySession::Spins, 7);
  EXPECT_EQ(PlaySession::Staked, 2 * g.credits->totalBet());
  EXPECT_EQ(PlaySession::ResultOfPlay(), g.credits->totalCredits() - start);
  EXPECT_GT(PlaySession::Won, 0);
  EXPECT_EQ(PlaySession::BonusesReceived, 0);
}

}  // namespace
}  // namespace velmora
