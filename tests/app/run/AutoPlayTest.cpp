// The autoplay on the real scenes, from the splash into the game: its books balance against
// the player's balance, every component lands where it belongs (free spins unbet, bonus games
// and jackpots booked once), it stops after the last paid spin's follow-ups, and the shortened
// motion still draws a whole new column on every reel, in the reels' stop order.
#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "app/run/AutoPlay.h"
#include "app/scenes/Scenes.h"
#include "engine/machine/Slot.h"
#include "engine/reels/SlotReel.h"
#include "game/controller/GameController.h"
#include "game/controller/GameFeatures.h"
#include "game/settings/PlayerSettings.h"
#include "game/screens/SceneNames.h"
#include "game/settings/Settings.h"
#include "game/bonus/MiniGame.h"
#include "platform/Stage.h"
#include "platform/services/TestAdService.h"
#include "support/HeadlessGame.h"

namespace velmora_test {
namespace {

using velmora::AutoPlay;
using nlohmann::json;

constexpr float kDt = 0.5f;

class AutoPlayTest : public ::testing::Test {
 protected:
  AutoPlayTest() {
    velmora::PlayerSettings::Initialize();
    static_cast<platform::TestAdService&>(*stage.services().ads).setReady(false);
    velmora::registerScenes(stage, velmora::Settings{});
    stage.loadSceneNow(velmora::kSplashScene);
  }

  // Plays the run to its end as the headless loop does.
  json play(std::int64_t spins, std::optional<int> bet = std::nullopt) {
    autoplay.emplace(stage, AutoPlay::Options{spins, bet, true, 7});
    for (int frame = 0; frame < 2'000'000 && autoplay->beforeFrame(); ++frame) stage.frame(kDt);
    return autoplay->summary();
  }

  velmora::GameController* controller() { return stage.scene().findComponent<velmora::GameController>(); }

  // The symbol index of one of the machine's templates.
  int symbol(std::string_view name) { return velmora::testing::symbolIndex(*controller()->parts.SlotGame, name); }

  // Runs once the game screen has been built, before its first frame.
  template <class F>
  void onGameScreen(F f) {
    loaded = platform::connect(stage.sceneLoaded, [f](const std::string& name) {
      if (name == velmora::kGameScene) f();
    });
  }

  // From now on the first spin shows first and every later one shows later: each is set before
  // its spin, the later ones as the spin before begins.
  void forceSpins(slots::Slot::Result first, slots::Slot::Result later) {
    slots::Slot& slot = *controller()->parts.SlotGame;
    slot.forceNextResult(first);
    forcing = platform::connect(slot.signals().OnSpinBegin, [&slot, later](const slots::SpinWin*) {
      slot.forceNextResult(later);
    });
  }

  // Reels 0 and 1 never match and no scatter shows.
  slots::Slot::Result noWin() { return {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {4, 4, 4}}; }

  platform::Stage stage;
  std::optional<AutoPlay> autoplay;
  platform::ScopedConnection loaded;
  platform::ScopedConnection forcing;
};

std::int64_t sumOf(const json& rows) {
  std::int64_t sum = 0;
  for (const auto& [name, row] : rows.items()) sum += row["credits"].get<std::int64_t>();
  return sum;
}

TEST_F(AutoPlayTest, BooksBalanceAndEveryFeatureIsAccountedFor) {
  const json s = play(3000);
  ASSERT_EQ(autoplay->exitCode(), 0) << autoplay->failure();
  EXPECT_TRUE(s["balance"]["agrees"].get<bool>());
  EXPECT_EQ(s["unbookedSpins"], 0);
  EXPECT_EQ(s["spins"], 3000);
  EXPECT_EQ(s["rounds"]["count"], 3000);
  EXPECT_EQ(s["totalBet"], 3000 * 20);

  const json& won = s["won"];
  EXPECT_EQ(sumOf(won["lines"]) + sumOf(won["scatters"]) + won["freeSpins"]["credits"].get<std::int64_t>() +
                won["bonusGames"]["credits"].get<std::int64_t>() + sumOf(won["jackpots"]),
            s["totalWon"].get<std::int64_t>());

  // Every trigger was played out: free spins by the game's table, one bonus game each.
  const json& triggers = s["triggers"];
  std::int64_t granted = 0;
  for (const auto& [matches, count] : triggers["freeSpins"].items()) {
    granted += controller()->parts.Features->rules.freeSpinsFor(std::stoi(matches)) * count.get<std::int64_t>();
  }
  EXPECT_GT(granted, 0) << "no free spins in 3000 spins: the run proves nothing about them";
  EXPECT_EQ(s["freeSpins"], granted);
  EXPECT_GT(triggers["bonusGame"].get<int>(), 0);
  EXPECT_EQ(won["bonusGames"]["wins"], triggers["bonusGame"]);
}

TEST_F(AutoPlayTest, LastPaidSpinsFreeSpinsAndBonusGameArePlayedUnbet) {
  onGameScreen([this] {
    const int fs = symbol("free_spins"), bonus = symbol("bonus_game");
    forceSpins({{fs, 0, 0}, {bonus, 1, 1}, {fs, bonus, 2}, {fs, bonus, 3}, {4, 4, 4}}, noWin());
  });
  const json s = play(1);
  ASSERT_EQ(autoplay->exitCode(), 0) << autoplay->failure();

  EXPECT_EQ(s["spins"], 1);
  EXPECT_EQ(s["freeSpins"], 5);
  EXPECT_EQ(s["totalBet"], 20);
  const json& won = s["won"];
  EXPECT_EQ(won["scatters"]["Free Spins"]["credits"], 2);  // 3 symbols pay 2 per line bet
  EXPECT_EQ(won["scatters"]["Bonus Game"]["credits"], 3);
  EXPECT_EQ(won["freeSpins"]["credits"], 0);
  EXPECT_EQ(won["bonusGames"]["wins"], 1);
  const int bonus = controller()->parts.windows.Minigame->MGAmountTotal;
  EXPECT_GE(bonus, 3 * 10);  // three picks of at least 10 times the bet of 1
  EXPECT_EQ(won["bonusGames"]["credits"], bonus);
  EXPECT_EQ(s["totalWon"], 2 + 3 + bonus);
  // The largest spin is the paid one (free spins won nothing); the game adds its bonus game.
  EXPECT_EQ(s["largestWin"]["spin"]["credits"], 5);
  EXPECT_DOUBLE_EQ(s["largestWin"]["spin"]["totalBets"].get<double>(), 5.0 / 20);
  EXPECT_EQ(s["largestWin"]["game"]["credits"], 5 + bonus);
  EXPECT_DOUBLE_EQ(s["largestWin"]["game"]["totalBets"].get<double>(), (5.0 + bonus) / 20);
  EXPECT_TRUE(s["balance"]["agrees"].get<bool>());
}

TEST_F(AutoPlayTest, JackpotIsBookedAtTheMetersValue) {
  onGameScreen([this] {
    const int j = symbol("jackpot");
    forceSpins({{j, 0, 0}, {j, 1, 1}, {j, 2, 2}, {j, 3, 3}, {j, 4, 4}}, noWin());
  });
  const json s = play(2);
  ASSERT_EQ(autoplay->exitCode(), 0) << autoplay->failure();

  const json& won = s["won"];
  ASSERT_TRUE(won["jackpots"].contains("5"));
  const std::int64_t paid = won["jackpots"]["5"]["credits"];
  EXPECT_GE(paid, 1000);
  EXPECT_EQ(s["totalWon"], paid);
  EXPECT_FALSE(won["scatters"].contains("Jackpot"));
  // What the meters gained is what they show now over the start, plus what the paid one held
  // over its restart value.
  const json& meters = s["jackpotMeters"];
  std::int64_t gained = paid - 1000;
  for (int i = 0; i < 3; ++i) gained += meters["end"][i].get<std::int64_t>() - meters["start"][i].get<std::int64_t>();
  EXPECT_EQ(meters["growth"], gained);
  EXPECT_TRUE(s["balance"]["agrees"].get<bool>());
}

TEST_F(AutoPlayTest, BetsPerLineOfTheMachineOnly) {
  const json five = play(20, 5);
  ASSERT_EQ(autoplay->exitCode(), 0) << autoplay->failure();
  EXPECT_EQ(five["bet"]["total"], 100);
  EXPECT_EQ(five["totalBet"], 20 * 100);
}

TEST_F(AutoPlayTest, RefusesABetTheMachineDoesNotTake) {
  play(20, 3);
  EXPECT_EQ(autoplay->exitCode(), AutoPlay::kBadBet);
  EXPECT_NE(autoplay->failure().find("--bet 3"), std::string::npos) << autoplay->failure();
  EXPECT_NE(autoplay->failure().find("1, 2, 5, 10, 25, 50, 100"), std::string::npos) << autoplay->failure();
}

TEST_F(AutoPlayTest, ShortenedMotionDrawsAWholeColumnOnEveryReelInStopOrder) {
  stage.loadSceneNow(velmora::kGameScene);
  stage.frame(kDt);
  slots::Slot& slot = *controller()->parts.SlotGame;
  AutoPlay::shortenMotion(slot, slot.refs().wins);
  slot.spin(false);
  int before = 0;
  for (const auto& [key, reel] : slot.reels()) {
    // Every step and the stop bring in a cell: a whole new column at the least.
    EXPECT_GE(reel->symbolsSpinRemaining + 1, slot.definition().reelHeight) << "reel " << key;
    EXPECT_GT(reel->symbolsSpinRemaining, before) << "reel " << key << " would not stop after the one before";
    before = reel->symbolsSpinRemaining;
  }
}

}  // namespace
}  // namespace velmora_test
