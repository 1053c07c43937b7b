// Play goes on while a spin's wins are shown: once the win is counted into the balance, a Spin
// press or Space ends the display and spins; an automatic spin first shows every win together for
// a short look, not each line in turn; Last Win shows the win as soon as it is paid.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

#include "app/GameKeys.h"
#include "engine/display/CreditCountUp.h"
#include "engine/display/SlotWins.h"
#include "engine/machine/SlotSymbol.h"
#include "game/controller/WinLook.h"
#include "game/hud/TurboMode.h"
#include "platform/Toggle.h"
#include "support/GameScreen.h"

namespace velmora {
namespace {

using testing::GameScreen;

// Hot dogs on four lines at once: 4 x 9 = 36 at a bet of 1, no big win; counted in over 2 s.
slots::Slot::Result fourLines(const GameScreen& g) {
  const int hot = g.symbol("hot_dog"), ball = g.symbol("ball"), bat = g.symbol("bat");
  return {{hot, hot, ball}, {hot, hot, bat}, {ball, hot, ball}, {bat, bat, bat}, {ball, ball, ball}};
}

// Steps frames of dt until done() holds; the seconds it took, or a negative number when it did
// not within the limit.
template <class F>
double secondsUntil(GameScreen& g, float dt, F done, double limit = 30.0) {
  for (double t = 0.0; t < limit; t += dt) {
    if (done()) return t;
    g.stage.frame(dt);
  }
  return done() ? limit : -1.0;
}

bool showing(const GameScreen& g) { return g.slot->state() == slots::SlotState::playingwins; }

TEST(PlayOn, OnceTheWinIsCountedInSpinOrSpaceEndsTheDisplayAndSpins) {
  const platform::KeyBindings keys = gameKeys();
  for (const bool bySpace : {false, true}) {
    SCOPED_TRACE(bySpace ? "Space" : "the Spin button");
    GameScreen g;
    g.ads().setReady(false);
    g.force(fourLines(g));
    ASSERT_TRUE(g.spinButton().click());
    ASSERT_TRUE(g.runUntil([&] { return showing(g); }));
    g.stage.frame(testing::kDt);
    EXPECT_EQ(g.controller->parts.texts.LastWinText->text, "Last Win: 36") << "shown as soon as it is paid";
    EXPECT_FALSE(g.spinButton().interactable) << "locked while the win is counted in";

    const double back = secondsUntil(g, testing::kDt, [&] { return g.controlsEnabled(); });
    ASSERT_GE(back, 0.0);
    EXPECT_LE(back, 2.0 + 2 * testing::kDt) << "the controls come back with the count's end";
    EXPECT_EQ(g.controller->parts.texts.TicketsText->text, "5,016");
    ASSERT_TRUE(showing(g)) << "the wins are still on show";
    EXPECT_EQ(g.slot->refs().wins->winDisplayCount, 0) << "not every line has been shown yet";

    if (bySpace) {
      EXPECT_EQ(keys.press("Space", g.stage.scene()), platform::KeyBindings::Outcome::Fired);
    } else {
      EXPECT_TRUE(g.spinButton().click());
    }
    EXPECT_EQ(g.slot->state(), slots::SlotState::spinning);
    EXPECT_EQ(g.credits->totalCredits(), 5000 - 20 + 36 - 20);
    EXPECT_TRUE(g.slot->refs().wins->winboxes.empty()) << "the display ended with the press";
  }
}

TEST(PlayOn, SpaceDuringTheCountFinishesItAndTheNextSpaceSpins) {
  const platform::KeyBindings keys = gameKeys();
  GameScreen g;
  g.ads().setReady(false);
  g.force(fourLines(g));
  ASSERT_TRUE(g.spinButton().click());
  ASSERT_TRUE(g.runUntil([&] { return g.controller->countUpRunning(); }));
  g.runFor(0.3);
  EXPECT_EQ(keys.press("Space", g.stage.scene()), platform::KeyBindings::Outcome::Fired);
  EXPECT_FALSE(g.controller->countUpRunning());
  EXPECT_EQ(g.controller->parts.texts.TicketsText->text, "5,016");
  EXPECT_TRUE(showing(g)) << "the first Space spins nothing";
  g.stage.frame(testing::kDt);
  ASSERT_TRUE(g.controlsEnabled());
  EXPECT_EQ(keys.press("Space", g.stage.scene()), platform::KeyBindings::Outcome::Fired);
  EXPECT_EQ(g.slot->state(), slots::SlotState::spinning);
}

// At 30, 60 and 144 frames a second, with turbo off and on: the wins show together at once and
// never one by one, the next auto spin begins as the count ends, and a count finished by a tap
// still leaves the look its time.
TEST(PlayOn, AnAutoSpinFollowsAShortLookAtEveryWinTogether) {
  for (const float fps : {30.0f, 60.0f, 144.0f}) {
    for (const bool turbo : {false, true}) {
      for (const bool tapped : {false, true}) {
        SCOPED_TRACE(::testing::Message() << fps << " fps, turbo " << turbo << (tapped ? ", count tapped" : ""));
        const float dt = 1.0f / fps;
        GameScreen g;
        g.ads().setReady(false);
        g.stage.scene().findComponent<TurboMode>()->Switch->setIsOn(turbo);
        const float scale = g.slot->timeScale();
        g.controller->parts.buttons.AutoSpin->setIsOn(true);
        int shownOneByOne = 0;
        const auto heard = platform::connect(g.slot->signals().OnLineWinDisplayed,
                                             [&](const slots::SpinWin&, bool) { ++shownOneByOne; });
        g.force(fourLines(g));
        ASSERT_TRUE(g.spinButton().click());
        ASSERT_GE(secondsUntil(g, dt, [&] { return showing(g); }), 0.0);
        g.stage.frame(dt);  // the display's next frame puts the boxes up

        const slots::SlotWins& display = *g.slot->refs().wins;
        std::set<std::pair<int, int>> cells;
        for (const slots::SpinWin& win : g.slot->shownOutcome()->wins) {
          for (int i = 0; i < win.matches; ++i) {
            const slots::Cell& cell = win.cells[static_cast<std::size_t>(i)];
            cells.insert({cell.reel, cell.row});
          }
        }
        EXPECT_EQ(display.playingstate, slots::PlayingWinsState::together);
        EXPECT_EQ(display.winboxes.size(), cells.size()) << "one box on every winning cell";
        for (const platform::GameObject* box : display.winboxes) {
          // On the symbol, not lifted off it with the reel's backgrounds (the pool would lose it).
          EXPECT_NE(box->parent()->getComponent<slots::SlotSymbol>(), nullptr) << "a box on " << box->parent()->name;
        }
        EXPECT_EQ(g.controller->parts.texts.LineWinText->text, "4 Wins Pay 36");

        if (tapped) {
          ASSERT_TRUE(g.controller->parts.buttons.SkipArea->getComponent<platform::Button>()->click());
        }
        const double next = secondsUntil(g, dt, [&] { return g.slot->state() == slots::SlotState::spinning; });
        ASSERT_GE(next, 0.0);
        const double expected = (tapped ? WinLook::kSeconds : 2.0) * scale - dt;
        EXPECT_NEAR(next, expected, 2.5 * dt);
        EXPECT_EQ(shownOneByOne, 0);
        EXPECT_EQ(g.credits->totalCredits(), 5000 - 20 + 36 - 20);
      }
    }
  }
}

}  // namespace
}  // namespace velmora
