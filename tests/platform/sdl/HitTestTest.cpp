/*
 * Checks how a world point or a key finds the button or toggle it should act on. The scene is
 * first flattened into a DrawList, and hitTest, PointerInput and KeyBindings search that list, so
 * it has to be built before they are asked and rebuilt when objects appear, vanish or change
 * layer. PointerInput remembers a press per pointer id until the release, and its sync brings the
 * pressed flags up to date and forgets presses whose target has left the list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Stage.h"
#include "platform/Toggle.h"
#include "platform/sdl/DrawList.h"
#include "platform/sdl/HitTest.h"
#include "platform/sdl/KeyBindings.h"
#include "platform/sdl/PointerInput.h"

using namespace platform;
using platform::sdl::DrawList;
using platform::sdl::PointerInput;

namespace {

class HitTestTest : public ::testing::Test {
 protected:
  Stage stage;
  // Declared after stage because members are initialised in order and this one needs a live stage.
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
    // The lambda keeps the name pointer, not a copy of the text, so callers must pass strings that
    // outlive the button, such as literals.
    b.onClick = [this, name] { clicks.emplace_back(name); };
    return b;
  }
  const Component* hit(glm::vec2 world) {
    // A new list per call lets a test change a layer or an active flag and see the effect in its
    // next hit.
    DrawList list;
    list.build(scene);
    return sdl::hitTest(list, world).component();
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
  // First is already inactive as an object and Second is now disabled as a component; either is
  // enough to take a button out of the search, so nothing is left to hit.
  second.setEnabled(false);
  EXPECT_EQ(hit({0, 0}), nullptr);
}

TEST_F(HitTestTest, AreasFollowPositionScaleAndRotation) {
  struct Case {
    const char* name;
    glm::vec3 scale, euler;
    std::vector<glm::vec2> inside, outside;
  };
  // The area is 2×1 centred on (3, 1), so the plain case covers x 2 to 4 and y 0.5 to 1.5. Scaling
  // by 2 and 3 gives x 1 to 5 and y -0.5 to 2.5. Turning by 90 degrees swaps the sides, giving x
  // 2.5 to 3.5 and y 0 to 2, which is why (3.9, 1) is now outside. With a zero scale not even the
  // centre counts as inside.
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
    for (glm::vec2 p : c.inside) EXPECT_TRUE(sdl::areaContains(o.transform(), {2, 1}, p)) << p.x << "," << p.y;
    for (glm::vec2 p : c.outside) EXPECT_FALSE(sdl::areaContains(o.transform(), {2, 1}, p)) << p.x << "," << p.y;
  }
}

TEST_F(HitTestTest, ButtonsWithoutARendererSortInTheUiLayer) {
  Button& overlay = button("Overlay", {0, 0}, "Overlay");
  GameObject& bare = scene.createObject("Bare");
  auto& b = bare.addComponent<Button>();
  b.size = {2, 1};
  // Bare comes later in the hierarchy, so Overlay can win here only by its layer. Once Overlay
  // moves to Default, below UI, the bare button wins.
  EXPECT_EQ(hit({0, 0}), &overlay);
  overlay.gameObject().getComponent<Image>()->sortingLayer = "Default";
  EXPECT_EQ(hit({0, 0}), &b);
}

TEST_F(HitTestTest, ReleasingOverThePressedTargetClicksIt) {
  button("Spin", {0, 0});
  button("Bet", {4, 0});
  PointerInput input;
  DrawList list;
  list.build(scene);
  auto tap = [&](glm::vec2 down, glm::vec2 up) {
    input.press(1, down, list);
    return input.release(1, up, list);
  };
  // Spin covers x -1 to 1 and y -0.5 to 0.5, so the pointer may move between press and release as
  // long as both points stay on the same button.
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
  DrawList list;
  list.build(scene);
  input.press(1, {0, 0}, list);
  input.press(2, {4, 0}, list);  // a second finger
  // The pressed flags are read only after a sync, which applies the presses held at that moment;
  // the same holds after the release and the cancel below.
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
  toggle.onValueChanged = [&](bool on) { changes.push_back(on); };
  PointerInput input;
  DrawList list;
  list.build(scene);
  // No size is set on the toggle, so this point relies on the default area covering (0.2, 0.2).
  input.press(1, {0.2f, 0.2f}, list);
  EXPECT_TRUE(changes.empty()) << "nothing happens on the press itself";
  EXPECT_TRUE(input.release(1, {0.2f, 0.2f}, list));
  EXPECT_EQ(changes, std::vector<bool>{true});
}

TEST_F(HitTestTest, ATargetHiddenOrDestroyedWhilePressedIsNotClicked) {
  Button& hidden = button("Hidden", {4, 0});
  Button& gone = button("Gone");
  PointerInput input;
  DrawList list;
  list.build(scene);
  input.press(1, {4, 0}, list);
  input.press(2, {0, 0}, list);
  hidden.gameObject().setActive(false);
  scene.destroy(gone.gameObject());
  stage.frame(1.0f / 60);
  list.build(scene);
  // Neither target is in the rebuilt list, so this sync must drop both presses. Without that, the
  // releases below would find a live button at each point again and could click it.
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
  shoot1.argument = 1;
  shoot1.onClick = [this] { clicks.emplace_back("Shoot 1"); };
  Button& shoot2 = button("Shoot2", {-4, 0});
  // Replaces the CLICK_Shoot2 set by the helper, so both buttons share one handler name and only
  // the argument tells them apart. The binding "CLICK_Shoot 2" must therefore pick this one.
  shoot2.handler = "CLICK_Shoot";
  shoot2.argument = 2;
  shoot2.onClick = [this] { clicks.emplace_back("Shoot 2"); };
  GameObject& t = scene.createObject("Sound");
  auto& toggle = t.addComponent<Toggle>();
  toggle.handler = "SELECT_Sound";

  std::string error;
  // The handlers of a key are tried in order. No button carries CLICK_Missing, so Space has to
  // move on to CLICK_Spin.
  const auto keys = sdl::KeyBindings::parse({{"Space", {"CLICK_Missing", "CLICK_Spin"}},
                                             {"2", {"CLICK_Shoot 2"}},
                                             {"S", {"SELECT_Sound"}},
                                             {"Return", {"CLICK_Spin"}}},
                                            error);
  ASSERT_TRUE(keys) << error;
  DrawList list;
  list.build(scene);
  EXPECT_TRUE(keys->fire(SDLK_SPACE, list)) << "falls through to the second binding";
  EXPECT_TRUE(keys->fire(SDLK_2, list));
  EXPECT_TRUE(keys->fire(SDLK_s, list));
  EXPECT_TRUE(toggle.isOn());
  EXPECT_FALSE(keys->fire(SDLK_ESCAPE, list)) << "an unbound key";
  // The list is not rebuilt after this change, so fire has to look at the button's current state
  // rather than its state when the list was built.
  scene.find("Spin")->getComponent<Button>()->interactable = false;
  EXPECT_FALSE(keys->fire(SDLK_RETURN, list)) << "a non-interactable button does not fire";
  EXPECT_EQ(clicks, (std::vector<std::string>{"Spin", "Shoot 2"}));
}

TEST_F(HitTestTest, UnknownKeyNamesAreRefusedByName) {
  std::string error;
  // One unknown name fails the whole table, even though the Space entry is valid, and the error
  // quotes the bad name so it can be found.
  EXPECT_FALSE(sdl::KeyBindings::parse({{"Space", {"CLICK_Spin"}}, {"Spcae", {"CLICK_Spin"}}}, error));
  EXPECT_NE(error.find("'Spcae'"), std::string::npos) << error;
}

}  // namespace
