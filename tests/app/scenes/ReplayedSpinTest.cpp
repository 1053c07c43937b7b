// A spin cut off before its pay (the player quits mid-spin, or the run ends) is played again
// without a bet: it pays once, and it earned its experience once, when its bet was taken.
#include <gtest/gtest.h>

#include <memory>

#include "game/progress/Leveling.h"
#include "platform/services/MemoryPreferenceStore.h"
#include "support/GameScreen.h"

namespace velmora {
namespace {

using testing::GameScreen;

int experience(GameScreen& g) { return g.stage.scene().findComponent<Leveling>()->currentXP; }

TEST(ReplayedSpin, QuittingMidSpinAndPlayingAgainEarnsNoMoreExperience) {
  GameScreen g;
  const int before = experience(g);
  g.force(g.noWin());
  g.controller->CLICK_Spin();
  g.runFor(0.3);  // the reels turn
  const int earned = experience(g) - before;
  ASSERT_EQ(earned, g.credits->totalBet());

  g.controller->CLICK_Quit();
  g.runFor(0.1);
  g.open(kGameScene);
  g.enter();
  ASSERT_TRUE(g.slot->replaying()) << "the spin under way is played again";
  ASSERT_TRUE(g.runUntil([&] { return g.controlsEnabled(); }));
  EXPECT_EQ(experience(g), before + earned);
}

TEST(ReplayedSpin, ARunEndedMidSpinAndRestartedEarnsNoMoreExperience) {
  auto store = std::make_shared<platform::MemoryPreferenceStore>();
  int afterBet = 0;
  {
    platform::Services services = platform::Services::forTests();
    services.prefs = store;
    GameScreen first(std::move(services));
    first.force(first.noWin());
    first.controller->CLICK_Spin();
    first.runFor(0.3);
    afterBet = experience(first);
  }
  // What was durable when the run ended is what the next run finds.
  platform::Services services = platform::Services::forTests();
  services.prefs = std::make_shared<platform::MemoryPreferenceStore>(store->flushedEntries());
  GameScreen again(std::move(services));
  ASSERT_TRUE(again.slot->replaying());
  ASSERT_TRUE(again.runUntil([&] { return again.controlsEnabled(); }));
  EXPECT_EQ(experience(again), afterBet);
}

}  // namespace
}  // namespace velmora
