/*
 * Checks which button or toggle a point, a finger or a key reaches. A PointerTargets list is built
 * from the scene, the hit test picks a target from it, and PointerInput pairs each press with its
 * release through the same list. The list has to be rebuilt after the scene changes, and sync then
 * brings held presses into line with it. Key presses skip the list and look for handlers in the
 * scene directly. The modal tests put a window over the same buttons and repeat these questions
 * for what it covers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Button.h"
#include "platform/CanvasGroup.h"
#include "platform/Image.h"
#include "platform/Stage.h"
#include "platform/Toggle.h"
#include "platform/HitTest.h"
#include "platform/KeyBindings.h"
#include "platform/ModalBlocker.h"
#include "platform/PointerInput.h"
#include "platform/PointerTargets.h"

using namespace platform;

namespace {

class HitTestTest : public ::testing::Test {
 protected:
  Stage stage;
  // Bound to a scene of the stage above, so the stage must stay declared first: members are
  // initialised in declaration order. The scene's name matters too, since the Escape test matches
  // on it.
  Scene& scene = stage.openEmptyScene("Buttons");
  std::vector<std::string> clicks;

  // A 2×1 button with an image in the given layer, recording its clicks by name.
  Button& button(const char* name, glm::vec2 at = {0, 0}, const char* layer = "UI", GameObject* parent = nullptr) {
    GameObject& o = scene.createObject(name, parent);
    o.transform().localPosition = glm::vec3(at, 0.0f);
    o.addComponent<Image>().sortingLayer = layer;
    auto& b = o.addComponent<Button>();
    b.size = {2, 1};
    b.handler = std::string("CLICK_") + name;
    // The callback keeps the bare name pointer, so callers must pass text that outlives the
    // button, as string literals do.
    b.onClick = [this, name] { clicks.emplace_back(name); };
    return b;
  }
  // Builds a new list on each call, so a change to the scene shows in the very next check without
  // a rebuild in the test.
  const Component* hit(glm::vec2 world) {
    PointerTargets list;
    list.build(scene);
    return hitTest(list, world).component();
  }
};

TEST_F(HitTestTest, TheTopmostInteractableTargetUnderThePointWins) {
  Button& first = button("First");
  Button& second = button("Second");
  EXPECT_EQ(hit({0, 0}), &second) << "later in the hierarchy is drawn on top";
  second.interactable = false;
  EXPECT_EQ(hit({0, 0}), &first) << "a non-interactable button neither takes nor blocks the press";
  second.interactable = true;
  first.gameObject().getComponent<Image>()->sortingLayer = "Windows";
  EXPECT_EQ(hit({0, 0}), &first) << "a later sorting layer is on top";
  first.gameObject().setActive(false);
  EXPECT_EQ(hit({0, 0}), &second);
  second.setEnabled(false);
  EXPECT_EQ(hit({0, 0}), nullptr);
}

TEST_F(HitTestTest, AreasFollowPositionScaleAndRotation) {
  struct Case {
    const char* name;
    glm::vec3 scale, euler;
    std::vector<glm::vec2> inside, outside;
  };
  // The object stands at (3, 1) with a 2×1 area. Plain, it spans x 2 to 4 and y 0.5 to 1.5. Scaled
  // by (2, 3) it spans x 1 to 5 and y -0.5 to 2.5. Turned by 90 degrees it spans x 2.5 to 3.5 and
  // y 0 to 2. A zero x scale leaves no area, so even the object's own position is outside.
  const std::vector<Case> cases{
      {"plain", {1, 1, 1}, {0, 0, 0}, {{3.9f, 1.4f}, {2.1f, 0.6f}}, {{4.1f, 1}, {3, 1.6f}}},
      {"scaled", {2, 3, 1}, {0, 0, 0}, {{4.9f, 2.4f}, {1.1f, -0.4f}}, {{5.1f, 1}, {3, 2.6f}}},
      {"rotated", {1, 1, 1}, {0, 0, 90}, {{3.4f, 1.9f}, {2.6f, 0.1f}}, {{3.9f, 1}, {3, 2.1f}}},
      {"collapsed", {0, 1, 1}, {0, 0, 0}, {}, {{3, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene& fresh = stage.openEmptyScene(c.name);
    GameObject& o = fresh.createObject("Area");
    o.transform().localPosition = {3, 1, 0};
    o.transform().localScale = c.scale;
    o.transform().localEulerAngles = c.euler;
    for (glm::vec2 p : c.inside) EXPECT_TRUE(areaContains(o.transform(), {2, 1}, p)) << p.x << "," << p.y;
    for (glm::vec2 p : c.outside) EXPECT_FALSE(areaContains(o.transform(), {2, 1}, p)) << p.x << "," << p.y;
  }
}

TEST_F(HitTestTest, AMinimumHitAreaTakesPressesAroundSmallArtAndScalesWithIt) {
  Button& small = button("Small");
  small.size = {0.5f, 0.5f};
  EXPECT_EQ(hit({0.4f, 0.0f}), nullptr);
  // The larger of size and minimum counts on each axis. Here that is 1.0×1.2, reaching 0.5
  // sideways and 0.6 up, so (0.45, 0.55) hits and (0.55, 0) misses. The bare art reached just
  // 0.25.
  small.minimumHit = {1.0f, 1.2f};
  EXPECT_EQ(hit({0.45f, 0.55f}), &small) << "a thumb beside the art still presses it";
  EXPECT_EQ(hit({0.55f, 0.0f}), nullptr);
  small.size = {3.0f, 0.2f};
  EXPECT_EQ(hit({1.4f, 0.0f}), &small) << "art larger than the minimum keeps its own size";
  // Halving the scale halves the minimum as well: a height of 1.2 becomes 0.6, which reaches 0.3
  // from the centre, between the two points tried below.
  small.gameObject().transform().localScale = {0.5f, 0.5f, 1.0f};
  EXPECT_EQ(hit({0.0f, 0.35f}), nullptr) << "the minimum is in the object's own units";
  EXPECT_EQ(hit({0.0f, 0.25f}), &small);
}

TEST_F(HitTestTest, ButtonsWithoutARendererSortInTheUiLayer) {
  Button& overlay = button("Overlay", {0, 0}, "Overlay");
  // This object gets no Image, so there is no sorting layer to read from it. It must lose to a
  // button in \"Overlay\" and win over one in \"Default\", although it is the later object in both
  // checks.
  GameObject& bare = scene.createObject("Bare");
  auto& b = bare.addComponent<Button>();
  b.size = {2, 1};
  EXPECT_EQ(hit({0, 0}), &overlay);
  overlay.gameObject().getComponent<Image>()->sortingLayer = "Default";
  EXPECT_EQ(hit({0, 0}), &b);
}

TEST_F(HitTestTest, ReleasingOverThePressedTargetClicksIt) {
  button("Spin", {0, 0});
  button("Bet", {4, 0});
  PointerInput input;
  PointerTargets list;
  list.build(scene);
  // One finger's whole gesture. The first call below presses and releases at different points that
  // both lie in Spin's area, x -1 to 1, so moving within the target still counts as a click.
  auto tap = [&](glm::vec2 down, glm::vec2 up) {
    input.press(1, down, list);
    return input.release(1, up, list);
  };
  EXPECT_TRUE(tap({0.5f, 0}, {-0.5f, 0.2f}));
  EXPECT_FALSE(tap({0, 0}, {4, 0})) << "released over another button";
  EXPECT_FALSE(tap({0, 0}, {0, 3})) << "released outside";
  EXPECT_FALSE(tap({0, 3}, {0, 0})) << "pressed outside";
  EXPECT_FALSE(input.release(7, {0, 0}, list)) << "a pointer that never pressed";
  EXPECT_EQ(clicks, std::vector<std::string>{"Spin"});
}

TEST_F(HitTestTest, APressShowsThePressedLookUntilReleased) {
  Button& spin = button("Spin");
  Button& bet = button("Bet", {4, 0});
  PointerInput input;
  PointerTargets list;
  list.build(scene);
  input.press(1, {0, 0}, list);
  input.press(2, {4, 0}, list);  // a second finger
  // The pressed flags are checked after a sync each time, once the presses, a release or the
  // cancel have been carried over to the buttons.
  input.sync(list);
  EXPECT_TRUE(spin.pressed);
  EXPECT_TRUE(bet.pressed);
  EXPECT_TRUE(input.release(2, {4, 0}, list));
  input.sync(list);
  EXPECT_TRUE(spin.pressed);
  EXPECT_FALSE(bet.pressed);
  input.cancelAll();
  input.sync(list);
  EXPECT_FALSE(spin.pressed);
  EXPECT_FALSE(input.release(1, {0, 0}, list)) << "a cancelled press does not click";
  EXPECT_EQ(clicks, std::vector<std::string>{"Bet"});
}

TEST_F(HitTestTest, TogglesFlipOnRelease) {
  GameObject& o = scene.createObject("Music");
  auto& toggle = o.addComponent<Toggle>();
  std::vector<bool> changes;
  // The toggle keeps its default size and has no image, and a point near its centre must still
  // reach it.
  toggle.onValueChanged = [&](bool on) { changes.push_back(on); };
  PointerInput input;
  PointerTargets list;
  list.build(scene);
  input.press(1, {0.2f, 0.2f}, list);
  EXPECT_TRUE(changes.empty()) << "nothing happens on the press itself";
  EXPECT_TRUE(input.release(1, {0.2f, 0.2f}, list));
  EXPECT_EQ(changes, std::vector<bool>{true});
}

TEST_F(HitTestTest, ATargetHiddenOrDestroyedWhilePressedIsNotClicked) {
  Button& hidden = button("Hidden", {4, 0});
  Button& gone = button("Gone");
  PointerInput input;
  PointerTargets list;
  list.build(scene);
  input.press(1, {4, 0}, list);
  input.press(2, {0, 0}, list);
  hidden.gameObject().setActive(false);
  scene.destroy(gone.gameObject());
  stage.frame(1.0f / 60);
  list.build(scene);
  // This sync has to come while one target is inactive and the other is gone. Straight afterwards
  // both places hold a pressable button again, so a release that merely looked at what is under
  // the finger would click. The press must already have been dropped here.
  input.sync(list);  // the window does this after every frame
  hidden.gameObject().setActive(true);
  button("Replacement");  // may well reuse the destroyed button's memory
  list.build(scene);
  EXPECT_FALSE(input.release(1, {4, 0}, list));
  EXPECT_FALSE(input.release(2, {0, 0}, list));
  EXPECT_TRUE(clicks.empty());
}

TEST_F(HitTestTest, KeyBindingsFireTheFirstHandlerThatFinds) {
  button("Spin");
  Button& shoot1 = button("Shoot", {4, 0});
  shoot1.handler = "CLICK_Shoot";
  // Two buttons share one handler name and differ in their argument. The binding \"CLICK_Shoot 2\"
  // names the handler and the argument together, so it must pass over this button, which comes
  // first in the scene, and fire the other.
  shoot1.argument = 1;
  shoot1.onClick = [this] { clicks.emplace_back("Shoot 1"); };
  Button& shoot2 = button("Shoot2", {-4, 0});
  shoot2.handler = "CLICK_Shoot";
  shoot2.argument = 2;
  shoot2.onClick = [this] { clicks.emplace_back("Shoot 2"); };
  GameObject& t = scene.createObject("Sound");
  auto& toggle = t.addComponent<Toggle>();
  toggle.handler = "SELECT_Sound";

  KeyBindings keys;
  // Each key lists its bindings in order of preference. No button carries CLICK_Missing, so Space
  // goes on to CLICK_Spin.
  keys.table = {{"Space", {"CLICK_Missing", "CLICK_Spin"}},
                {"2", {"CLICK_Shoot 2"}},
                {"S", {"SELECT_Sound"}},
                {"Return", {"CLICK_Spin"}}};
  using Outcome = KeyBindings::Outcome;
  EXPECT_EQ(keys.press("Space", scene), Outcome::Fired) << "falls through to the second binding";
  EXPECT_EQ(keys.press("space", scene), Outcome::Fired) << "names compare without regard to case";
  EXPECT_EQ(keys.press("2", scene), Outcome::Fired);
  EXPECT_EQ(keys.press("S", scene), Outcome::Fired);
  EXPECT_TRUE(toggle.isOn());
  EXPECT_EQ(keys.press("Tab", scene), Outcome::Nothing) << "an unbound key";
  scene.find("Spin")->getComponent<Button>()->interactable = false;
  EXPECT_EQ(keys.press("Return", scene), Outcome::Nothing) << "a non-interactable button does not fire";
  // Spin appears twice, for the two spellings of Space. The Return press left no entry because the
  // button was no longer interactable by then.
  EXPECT_EQ(clicks, (std::vector<std::string>{"Spin", "Spin", "Shoot 2"}));
}

// A window over the screen: a small dim veil (its size does not matter) and one button of its own.
struct ModalWindow {
  // These pointers own nothing: the objects belong to the scene and must not be used after the
  // window is destroyed.
  GameObject* root;
  ModalBlocker* blocker;
  Button* ok;
};

class ModalTest : public HitTestTest {
 protected:
  ModalWindow window(GameObject* parent = nullptr) {
    GameObject& root = scene.createObject("Window", parent);
    // The veil is created before the OK button and shares its layer, so the button is later in the
    // hierarchy and lies on top. In the other order the window would cover its own control.
    GameObject& veil = scene.createObject("Veil", &root);
    veil.addComponent<Image>().sortingLayer = "Windows";
    auto& blocker = veil.addComponent<ModalBlocker>();
    Button& ok = button("OK", {0, -3}, "Windows", &root);
    return {&root, &blocker, &ok};
  }
  KeyBindings keys() const {
    KeyBindings k;
    k.table = {{"Space", {"CLICK_Spin"}}, {"Return", {"CLICK_OK"}}, {"Escape", {"CLICK_Quit"}}};
    return k;
  }
};

TEST_F(ModalTest, AnOpenWindowTakesEveryPressOnWhatItCovers) {
  Button& spin = button("Spin", {5, 2});
  Button& overlay = button("Overlay", {-5, 2}, "Overlay");  // drawn above the window
  const ModalWindow w = window();
  EXPECT_EQ(hit({5, 2}), nullptr) << "outside the veil's own small area, and still covered";
  EXPECT_EQ(hit({0, -3}), w.ok) << "the window's own controls answer";
  EXPECT_EQ(hit({-5, 2}), &overlay) << "what is drawn above the window answers";
  using Outcome = KeyBindings::Outcome;
  EXPECT_EQ(keys().press("Space", scene), Outcome::Nothing) << "keys do not reach covered buttons either";
  EXPECT_EQ(keys().press("Escape", scene), Outcome::Nothing) << "nor does Escape close the program";
  EXPECT_EQ(keys().press("Return", scene), Outcome::Fired);

  // A window stops covering in two ways, tried in turn: its blocker is disabled while the rest
  // stays active, or its root is deactivated while the blocker itself is enabled.
  w.blocker->setEnabled(false);  // the window is closing
  EXPECT_EQ(hit({5, 2}), &spin);
  w.blocker->setEnabled(true);
  w.root->setActive(false);
  EXPECT_EQ(hit({5, 2}), &spin);
  EXPECT_EQ(keys().press("Space", scene), Outcome::Fired);
  EXPECT_EQ(clicks, (std::vector<std::string>{"OK", "Spin"}));
}

// A scripted finger answers only where the target is what the hit test finds at its place, and
// then never presses what covers it instead.
TEST_F(ModalTest, ATapAtATargetsPlaceAnswersOnlyWhenNothingCoversIt) {
  Button& spin = button("Spin", {5, 2});
  // Cover spans x 4.5 to 6.5 and so lies over Spin's centre at x 5, although Spin's left edge
  // stays free. The tap goes to the target's place and does not look for an uncovered corner.
  Button& cover = button("Cover", {5.5f, 2});
  PointerTargets list;
  list.build(scene);
  EXPECT_FALSE(tapAtPlaceOf({&spin, nullptr}, list));
  cover.gameObject().setActive(false);
  list.build(scene);
  EXPECT_TRUE(tapAtPlaceOf({&spin, nullptr}, list));
  const ModalWindow w = window();
  list.build(scene);
  EXPECT_FALSE(tapAtPlaceOf({&spin, nullptr}, list));
  EXPECT_TRUE(tapAtPlaceOf({w.ok, nullptr}, list));
  // Neither failed tap left an entry, and Cover is missing too, so a refused tap does not fall on
  // the thing in the way.
  EXPECT_EQ(clicks, (std::vector<std::string>{"Spin", "OK"}));
}

TEST_F(ModalTest, APressHeldWhenAWindowOpensIsLetGo) {
  button("Spin", {5, 2});
  PointerInput input;
  PointerTargets list;
  list.build(scene);
  input.press(1, {5, 2}, list);
  // The window opens between press and release. The list is rebuilt with the blocker in it and
  // synced, which ends the held press before the finger lifts.
  window();
  list.build(scene);
  input.sync(list);
  EXPECT_FALSE(input.release(1, {5, 2}, list));
  EXPECT_TRUE(clicks.empty());
}

TEST_F(ModalTest, EscapeThatFiresNothingClosesTheProgramWhereTheBindingsSaySo) {
  struct Case {
    const char* name;
    bool quitButton, escapeQuitsHere, windowOpen;
    KeyBindings::Outcome outcome;
  };
  using Outcome = KeyBindings::Outcome;
  // The order of precedence: a bound button wins even where Escape may quit, and an open window
  // holds back the quit that the second case allows.
  const std::vector<Case> cases{
      {"bound button answers", true, true, false, Outcome::Fired},
      {"nothing bound answers", false, true, false, Outcome::Quit},
      {"a scene where escape backs out", false, false, false, Outcome::Nothing},
      {"a window is open", false, true, true, Outcome::Nothing},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Everything a case creates hangs under this one object, so a single destroy clears it. No
    // frame runs between cases, so the destroyed Quit button must stop answering at once for the
    // second case to give Quit.
    GameObject& holder = scene.createObject(c.name);
    if (c.quitButton) button("Quit", {0, 0}, "UI", &holder);
    if (c.windowOpen) window(&holder);
    KeyBindings k = keys();
    k.escapeQuits = [&](std::string_view name) { return name == "Buttons" && c.escapeQuitsHere; };
    EXPECT_EQ(k.press("Escape", scene), c.outcome);
    scene.destroy(holder);
  }
}

}  // namespace
