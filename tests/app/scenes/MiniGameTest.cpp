/*
 * Plays the batter bonus game from deal to payout on a stage with simulated time. Begin deals an
 * amount to each batter and takes a callback; each CLICK_Shoot starts a throw that, once over,
 * uncovers one amount and adds it to the total. After three picks the remaining amounts are shown,
 * the window closes, and the callback gets the total once. Picks are accepted only between throws,
 * so the tests have to let each throw end before the next pick counts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <vector>

#include "app/scenes/MiniGameLayout.h"
#include "game/settings/PlayerSettings.h"
#include "game/bonus/MiniGame.h"
#include "platform/Stage.h"
#include "platform/services/NumberFormat.h"
#include "platform/services/Random.h"
#include "platform/services/RandomStreams.h"

namespace velmora {
namespace {

// One frame at 60 per second. All waiting is simulated in steps of this size, so results do not
// depend on the speed of the computer.
constexpr float kDt = 1.0f / 60.0f;
constexpr int kBatters = 6;
// A throw: the ball's half second, the batter's quarter second, and a frame for each step to
// begin after the one before.
constexpr double kThrowSeconds = 0.8;

// Holds one game for the whole test and records what its callback reports. The call count runs on
// across games, so a second finished game makes it 2.
class MiniGameTest : public ::testing::Test {
 protected:
  MiniGameTest() : stage(platform::Services::forTests()) {
    PlayerSettings::Initialize();
    // Seeding comes before the game is built, so nothing drawn while building or dealing differs
    // between runs.
    platform::engineRandom().seed(7);
    platform::seedRandomStreams(7);  // the deals' own stream: the same deals on every run
    platform::Scene& scene = stage.openEmptyScene("Test");
    scene.build([this](platform::Scene& s) { game = &buildMiniGame(s.createObject("Game"), kBatters); });
    // The game starts hidden; Begin is what brings it up, as no test activates it itself.
    game->gameObject().setActive(false);
  }

  void begin(int bet) {
    game->Begin(
        [this](int total) {
          ++calls;
          reported = total;
        },
        bet);
  }
  void runFor(double seconds) { stage.runFor(seconds, kDt); }
  // Picks batter i and lets the throw end.
  void pick(int i) {
    game->CLICK_Shoot(i);
    runFor(kThrowSeconds);
  }
  // Looks at the whole hierarchy, so it also answers false while the game's window itself is
  // closed.
  bool amountShown(int i) const { return game->WinAmountsText[static_cast<std::size_t>(i)]->gameObject().activeInHierarchy(); }

  platform::Stage stage;
  MiniGame* game = nullptr;
  int calls = 0;
  // Empty until the first report, which tells no report apart from a reported total of 0.
  std::optional<int> reported;
};

// An ordinary amount is 10 to 55 times the bet and the large one 250 to 345 times, both in steps
// of 5. At a bet of 25 that means 250 to 1,375 and 6,250 to 8,625.
TEST_F(MiniGameTest, AmountsAreStepsOfFiveTimesTheBetWithExactlyOneLargeOne) {
  struct Case {
    int bet;
    int playedAs;
  };
  // Bets of 0 and below are played as 3, so the game always has something to pay.
  for (const Case c : {Case{10, 10}, Case{25, 25}, Case{0, 3}, Case{-4, 3}}) {
    SCOPED_TRACE(c.bet);
    std::set<int> ordinary, large;
    // Every Begin deals again without the previous game being finished. 150 deals give 750
    // ordinary and 150 large amounts, enough with the fixed seed to meet every step.
    for (int game_ = 0; game_ < 150; ++game_) {
      begin(c.bet);
      EXPECT_EQ(game->BetAmount, c.playedAs);
      int largeCount = 0;
      for (int i = 0; i < MiniGame::kMaxBatters; ++i) {
        const int amount = game->WinAmount[static_cast<std::size_t>(i)];
        if (i >= kBatters) {
          EXPECT_EQ(amount, 0) << "entries beyond the batters stay 0";
          continue;
        }
        ASSERT_EQ(amount % (5 * c.playedAs), 0) << amount;
        EXPECT_EQ(game->WinAmountsText[static_cast<std::size_t>(i)]->text, platform::formatN0(amount));
        const int multiple = amount / c.playedAs;
        // Nothing may lie between 55 and 250, so an amount of 100 times the bet lands in the other
        // branch and fails there.
        if (multiple >= 250) {
          EXPECT_LE(multiple, 345);
          large.insert(multiple);
          ++largeCount;
        } else {
          EXPECT_GE(multiple, 10);
          EXPECT_LE(multiple, 55);
          ordinary.insert(multiple);
        }
      }
      EXPECT_EQ(largeCount, 1);
    }
    // Every step of both ranges turns up.
    EXPECT_EQ(ordinary.size(), 10u);
    // From 250 to 345 in steps of 5 there are 20 values, and from 10 to 55 there are 10.
    EXPECT_EQ(large.size(), 20u);
    EXPECT_EQ(*ordinary.begin(), 10);
    EXPECT_EQ(*ordinary.rbegin(), 55);
    EXPECT_EQ(*large.begin(), 250);
    EXPECT_EQ(*large.rbegin(), 345);
  }
}

TEST_F(MiniGameTest, ThreePicksAddUpToTheTotalReportedOnceAfterTheWindowCloses) {
  begin(10);
  EXPECT_EQ(game->Line1->text, "Pick a Batter (3 Left)");
  EXPECT_EQ(game->Line2->text, "") << "no total before the first pick";

  // The amounts are fixed by Begin, so they can be read before the throw that uncovers them.
  const int first = game->WinAmount[1];
  game->CLICK_Shoot(1);
  EXPECT_EQ(game->Line1->text, "") << "the prompt is empty during a throw";
  runFor(kThrowSeconds);
  EXPECT_TRUE(amountShown(1));
  EXPECT_FALSE(game->HatButtons[1]->gameObject().activeSelf());
  EXPECT_EQ(game->Line1->text, "Pick a Batter (2 Left)");
  EXPECT_TRUE(game->Line2->gameObject().activeInHierarchy());
  EXPECT_EQ(game->Line2->text, "Won: " + platform::formatN0(first));

  pick(4);
  EXPECT_EQ(game->Line1->text, "Pick a Batter (1 Left)");
  const int expected = first + game->WinAmount[4] + game->WinAmount[0];
  game->CLICK_Shoot(0);
  // With the third pick the prompt stays empty and CanPick stays false, unlike after the first
  // two.
  runFor(kThrowSeconds);
  EXPECT_EQ(game->Line1->text, "");
  EXPECT_FALSE(game->CanPick);

  // The amounts not picked are shown in grey and not added.
  for (int i : {2, 3, 5}) {
    EXPECT_TRUE(amountShown(i));
    EXPECT_EQ(game->WinAmountsText[static_cast<std::size_t>(i)]->color, glm::vec4(0.5f, 0.5f, 0.5f, 1.0f));
  }
  EXPECT_EQ(game->WinAmountsText[0]->color, glm::vec4(1.0f));
  EXPECT_EQ(game->MGAmountTotal, expected);

  // Three seconds of pause and a second of closing transition.
  runFor(3.9);
  EXPECT_EQ(calls, 0);
  runFor(0.2);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(reported, expected);
  EXPECT_FALSE(game->gameObject().activeSelf());
  // Extra time to show that the closed window does not report again.
  runFor(5.0);
  EXPECT_EQ(calls, 1);
}

TEST_F(MiniGameTest, PicksDuringAThrowAfterTheLastOrOfAPickedBatterAreIgnored) {
  begin(10);
  game->CLICK_Shoot(2);
  // Less than the ball's half second, so the first throw is still under way at the next pick.
  runFor(0.3);
  game->CLICK_Shoot(3);  // during the throw
  runFor(kThrowSeconds);
  EXPECT_EQ(game->HatsLeft, 2);
  EXPECT_TRUE(game->HatButtons[3]->gameObject().activeSelf());

  const int total = game->MGAmountTotal;
  game->CLICK_Shoot(2);  // picked already
  // Valid batters are 0 to 5, so this is the first number past the end, and -1 below is the one
  // before the start.
  game->CLICK_Shoot(kBatters);  // no such batter
  game->CLICK_Shoot(-1);
  runFor(kThrowSeconds);
  EXPECT_EQ(game->HatsLeft, 2);
  EXPECT_EQ(game->MGAmountTotal, total);
  // An ignored pick must not leave the game locked, or the picks that follow would be lost.
  EXPECT_TRUE(game->CanPick);

  pick(3);
  pick(4);
  EXPECT_EQ(game->HatsLeft, 0);
  game->CLICK_Shoot(5);  // after the last pick
  // Long enough for a throw, the pause and the closing, so a fourth pick would have shown in the
  // total.
  runFor(6.0);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(reported, game->WinAmount[2] + game->WinAmount[3] + game->WinAmount[4]);
}

// The first game uncovers batters 0 to 2 and greys out 3 to 5, so each batter carries something
// over that the second Begin has to undo.
TEST_F(MiniGameTest, ANewGameDealsAfreshAndResetsTheBatters) {
  begin(10);
  pick(0);
  pick(1);
  pick(2);
  runFor(6.0);
  ASSERT_EQ(calls, 1);

  begin(5);
  EXPECT_EQ(game->MGAmountTotal, 0);
  EXPECT_EQ(game->HatsLeft, 3);
  EXPECT_TRUE(game->CanPick);
  for (int i = 0; i < kBatters; ++i) {
    EXPECT_TRUE(game->HatButtons[static_cast<std::size_t>(i)]->gameObject().activeSelf());
    EXPECT_EQ(game->HatButtons[static_cast<std::size_t>(i)]->transform().localEulerAngles, glm::vec3(0.0f));
    EXPECT_FALSE(amountShown(i));
    EXPECT_EQ(game->WinAmountsText[static_cast<std::size_t>(i)]->color, glm::vec4(1.0f));
  }
  EXPECT_EQ(game->Line1->text, "Pick a Batter (3 Left)");
  // Picks the three that were greyed out last time, which shows they can be played again.
  pick(5);
  pick(4);
  pick(3);
  runFor(6.0);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(reported, game->WinAmount[5] + game->WinAmount[4] + game->WinAmount[3]);
}

}  // namespace
}  // namespace velmora
