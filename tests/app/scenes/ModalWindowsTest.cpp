// Every window that dims the game screen takes every press on what it covers, pointer and keys
// alike: only its own controls answer, and the screen answers again once it has gone.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/GameKeys.h"
#include "app/HouseAdOverlay.h"
#include "game/bonus/AdBonusGame.h"
#include "platform/HitTest.h"
#include "platform/PointerTargets.h"
#include "support/GameScreen.h"

namespace velmora {
namespace {

using testing::GameScreen;

// One window to test: how to open it on a fresh game screen, and a control that must still answer
// while it is open.
struct WindowCase {
  const char* name;
  std::function<void(GameScreen&)> open;
  const char* ownControl;  // a binding of the window's own that answers
};

// Aims at the centre of each button with this binding and asks what a press there would hit. A
// button under a window is still in the list, but the hit test returns something else, so it does
// not count. The binding is compared whole, argument included, as in "CLICK_Shoot 0".
bool reachable(const platform::PointerTargets& list, const std::string& binding) {
  for (const platform::PointerTarget& t : list.targets()) {
    if (t.button && t.button->binding() == binding &&
        platform::hitTest(list, platform::centreOf(t)) == t) {
      return true;
    }
  }
  return false;
}

TEST(ModalWindows, EachDimmingWindowTakesThePressesOnTheScreenBeneath) {
  const std::vector<WindowCase> cases{
      {"message box", [](GameScreen& g) {
         MessageBox::Show(*g.controller->parts.windows.MBPrefab, *g.controller->parts.windows.Holder, MessageBoxTexts::rewardOffer(), [](int) {});
       }, "CLICK_OK"},
      {"options", [](GameScreen& g) { g.controller->CLICK_Options(); }, "CLICK_Save"},
      {"help", [](GameScreen& g) { g.controller->CLICK_Help(); }, "CLICK_Close"},
      {"mini game", [](GameScreen& g) {
         // The window is activated before Begin, which then starts a game at a bet of 1.
         g.controller->parts.windows.Minigame->gameObject().setActive(true);
         g.controller->parts.windows.Minigame->Begin([](int) {}, 1);
       }, "CLICK_Shoot 0"},
      {"ad pick panel", [](GameScreen& g) { g.controller->parts.windows.AdBonus->Begin([](int) {}); }, "CLICK_Button 1"},
      {"house ad", [](GameScreen& g) { HouseAdOverlay::create(g.stage.scene(), 5.0f, [](platform::AdResult) {}); },
       HouseAdOverlay::kCloseHandler},
  };
  const platform::KeyBindings keys = gameKeys();
  for (const WindowCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new screen for each case, so no window or credit change carries over to the next.
    GameScreen g;
    platform::PointerTargets list;
    // The list describes the scene as it is when built, so it has to be built again after a window
    // opens.
    list.build(g.stage.scene());
    // Without this check, a spin button that could never be reached would pass as one covered by
    // the window.
    ASSERT_TRUE(reachable(list, "CLICK_Spin")) << "the screen answers before the window opens";
    c.open(g);
    g.runFor(1.2);  // opened and faded in
    list.build(g.stage.scene());
    EXPECT_TRUE(list.modalOpen());
    // A sample of the screen's own controls, among them the ones that would spend credits or leave
    // the screen.
    for (const char* covered : {"CLICK_Spin", "CLICK_Quit", "CLICK_Options", "CLICK_RaiseBet"}) {
      EXPECT_FALSE(reachable(list, covered)) << covered;
    }
    EXPECT_TRUE(reachable(list, c.ownControl));
    const int creditsBefore = g.credits->totalCredits();
    // Space must not fire anything. Escape is held to less: it may act on the window, but it may
    // not quit.
    EXPECT_NE(keys.press("Space", g.stage.scene()), platform::KeyBindings::Outcome::Fired);
    EXPECT_NE(keys.press("Escape", g.stage.scene()), platform::KeyBindings::Outcome::Quit)
        << "Escape never closes the program over a window";
    // A few frames let anything the keys set off take effect before credits and scene are
    // compared.
    g.runFor(0.1);
    EXPECT_EQ(g.credits->totalCredits(), creditsBefore) << "no spin started under the window";
    EXPECT_EQ(g.stage.scene().name(), std::string(kGameScene));
  }
}

// A box that has answered lets the screen answer again while it fades away.
TEST(ModalWindows, AnAnsweredBoxLetsTheScreenAnswerAsItFades) {
  GameScreen g;
  MessageBox& box =
      MessageBox::Show(*g.controller->parts.windows.MBPrefab, *g.controller->parts.windows.Holder, MessageBoxTexts::dailyBonus(), [](int) {});
  // The box is fully open before it is answered, so it is the answer that frees the screen and not
  // an unfinished opening.
  g.runFor(0.6);
  box.CLICK_OK();
  platform::PointerTargets list;
  // No time passes between the answer and this build, so the box is still in the scene and only
  // its hold on presses has ended.
  list.build(g.stage.scene());
  EXPECT_FALSE(list.modalOpen());
  EXPECT_TRUE(reachable(list, "CLICK_Spin"));
}

}  // namespace
}  // namespace velmora
