// "force" sets the grid of the next spin that begins, whenever it is given: while the spin before
// runs, and for a spin that begins in the frame the last one ends (auto spin, free spins).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Toggle.h"
#include "support/GameScreen.h"

namespace velmora {
namespace {

using testing::GameScreen;

// No win (reels 0 and 1 differ, no scatter), told apart by what reel 4 shows.
std::vector<slots::Slot::Result> distinctNoWins(const GameScreen& g, std::size_t count) {
  std::vector<slots::Slot::Result> grids;
  const char* marks[] = {"glove", "cap", "helmet", "pennant", "trophy", "home_plate"};
  for (std::size_t i = 0; i < count; ++i) {
    slots::Slot::Result grid = g.noWin();
    grid[4].assign(3, g.symbol(marks[i % 6]));
    grids.push_back(grid);
  }
  return grids;
}

// Each spin's grid is forced when the spin before has its first reel landing.
struct ForcedWhileSpinning {
  ForcedWhileSpinning(GameScreen& g, std::vector<slots::Slot::Result> next) : grids(std::move(next)) {
    landed = platform::connect(g.slot->signals().OnReelLand, [&g, this](int reel) {
      if (reel == 1 && given < grids.size()) g.force(grids[given++]);
    });
    shownOutcome = platform::connect(g.slot->signals().OnSpinOutcome,
                                     [this](const slots::SpinOutcome& o) { shown.push_back(o.grid); });
  }
  std::vector<slots::Slot::Result> grids;
  std::size_t given = 0;
  std::vector<slots::Slot::Result> shown;
  platform::ScopedConnection landed, shownOutcome;
};

TEST(ForcedGrid, EveryAutoSpinShowsTheGridForcedWhileTheOneBeforeRan) {
  GameScreen g;
  const auto grids = distinctNoWins(g, 4);
  ForcedWhileSpinning forcing(g, {grids.begin() + 1, grids.end()});
  g.controller->parts.buttons.AutoSpin->setIsOn(true);
  g.force(grids[0]);
  g.controller->CLICK_Spin();
  ASSERT_TRUE(g.runUntil([&] { return forcing.shown.size() == grids.size(); }));
  g.controller->parts.buttons.AutoSpin->setIsOn(false);
  EXPECT_EQ(forcing.shown, grids);
}

TEST(ForcedGrid, EveryFreeSpinShowsTheGridForcedWhileTheOneBeforeRan) {
  GameScreen g;
  const auto grids = distinctNoWins(g, 5);
  ForcedWhileSpinning forcing(g, grids);
  g.force(g.scatters("free_spins", 3));  // five free spins follow by themselves
  g.controller->CLICK_Spin();
  ASSERT_TRUE(g.runUntil([&] { return forcing.shown.size() == 6 && g.controlsEnabled(); }));
  EXPECT_EQ(std::vector<slots::Slot::Result>(forcing.shown.begin() + 1, forcing.shown.end()), grids);
}

}  // namespace
}  // namespace velmora
