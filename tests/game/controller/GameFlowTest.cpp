// The game's flow without a scene: what follows a spin, in its order; the one window at a time;
// the free spins and the bonus game won.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/controller/GameFlow.h"

namespace velmora {
namespace {

using Next = GameFlow::Next;

TEST(GameFlow, TakesTheFirstStepThatApplies) {
  struct Case {
    const char* name;
    bool bonusGame;
    bool adDue;
    int freeSpins;
    bool autoSpin;
    Next next;
    bool gameOver;
  };
  const Case cases[] = {
      {"the bonus game before everything", true, true, 3, true, Next::BonusGame, false},
      {"the ad offer before free and auto spins", false, true, 3, true, Next::AdOffer, false},
      {"a free spin", false, false, 3, false, Next::Spin, false},
      {"an auto spin", false, false, 0, true, Next::Spin, true},
      {"nothing left: the player's turn", false, false, 0, false, Next::PlayerControls, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameFlow flow;
    flow.NeedsMiniGame = c.bonusGame;
    flow.FreeSpins = c.freeSpins;
    EXPECT_EQ(flow.next(c.adDue, c.autoSpin), c.next);
    EXPECT_EQ(flow.gameOver(c.adDue), c.gameOver);
  }
}

TEST(GameFlow, AwardsAddUpAndEachFreeSpinIsTakenOnce) {
  GameFlow flow;
  flow.award(5, false);
  flow.award(10, true);
  EXPECT_EQ(flow.FreeSpins, 15);
  EXPECT_TRUE(flow.NeedsMiniGame);
  flow.award(0, false);
  EXPECT_TRUE(flow.NeedsMiniGame) << "a spin without the bonus game leaves the one owed";
  int taken = 0;
  while (flow.takeFreeSpin()) ++taken;
  EXPECT_EQ(taken, 15);
  EXPECT_EQ(flow.FreeSpins, 0);
  EXPECT_FALSE(flow.takeFreeSpin());
}

// A step that comes while a window is open waits for it; the last one held is the one that runs.
TEST(GameFlow, AStepWaitsForTheOpenWindowAndRunsOnceItCloses) {
  GameFlow flow;
  std::vector<std::string> ran;
  EXPECT_FALSE(flow.waitForWindow([&] { ran.push_back("now"); })) << "no window: the caller goes on";
  EXPECT_TRUE(ran.empty());

  flow.windowOpened();
  EXPECT_TRUE(flow.windowOpen());
  EXPECT_TRUE(flow.waitForWindow([&] { ran.push_back("first"); }));
  EXPECT_TRUE(flow.waitForWindow([&] { ran.push_back("second"); }));
  EXPECT_TRUE(ran.empty());
  flow.windowClosed();
  EXPECT_FALSE(flow.windowOpen());
  EXPECT_EQ(ran, (std::vector<std::string>{"second"}));
  flow.windowClosed();
  EXPECT_EQ(ran.size(), 1u) << "a held step runs once";
}

// A step run at a window's close may open the next window: it is then held by that one.
TEST(GameFlow, AStepRunAtACloseCanOpenTheNextWindow) {
  GameFlow flow;
  int runs = 0;
  flow.windowOpened();
  flow.waitForWindow([&] {
    ++runs;
    flow.windowOpened();
    flow.waitForWindow([&] { ++runs; });
  });
  flow.windowClosed();
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(flow.windowOpen());
  flow.windowClosed();
  EXPECT_EQ(runs, 2);
}

}  // namespace
}  // namespace velmora
