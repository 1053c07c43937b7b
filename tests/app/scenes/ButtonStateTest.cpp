/*
 * Checks that the spin, bet and max-bet buttons take their art and their interactable flag from
 * the machine's state and the credits. The fixture builds the three buttons on a HudStage,
 * attaches their state helpers and runs one frame. The table test then plants a known sprite and
 * flag on the buttons, sets the credits and the state, runs another frame and compares what is
 * left. The second test looks only at what the spin helper filled in.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/UiBuilder.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "support/HudStage.h"

namespace velmora {
namespace {

using slots::SlotState;
using testing::HudStage;

// AsBefore means the frame left the planted sprite alone. Stop is read from spinState whichever
// button is checked, so it only makes sense in the spin column.
enum class Look { Enabled, Disabled, Stop, AsBefore };

// A spin button and a bet button on the machine, each with its own art for every look, and a
// max-bet button made by its helper.
class ButtonStates : public ::testing::Test {
 protected:
  ButtonStates() {
    platform::GameObject& root = hud.scene.createObject("Buttons");
    spin = &ui::button(root, "ButtonSpin", "CLICK_Spin", "", {0, 0}, platform::makeSprite("spin", {2, 2}), {}, "UI");
    bet = &ui::button(root, "ButtonBet", "CLICK_RaiseBet", "", {3, 0}, platform::makeSprite("bet", {1, 1}), {}, "UI");
    maxBet = &ui::button(root, "ButtonMaxBet", "CLICK_MaxBet", "", {5, 0}, platform::makeSprite("max", {1, 1}), {}, "UI");
    spinState = &attachSpinButtonState(spin->gameObject(), hud.machine);
    betState = &attachBetButtonState(bet->gameObject(), hud.machine);
    // Set before the first frame, so the Disabled rows have a bet sprite of their own to compare
    // with.
    betState->disabledSprite = platform::makeSprite("bet disabled", {1, 1});
    attachMaxBetButtonState(maxBet->gameObject(), hud.machine);
    hud.stage.frame(testing::kFrame);
  }

  const platform::SpriteRef& spinImage() const { return spin->gameObject().getComponent<platform::Image>()->sprite; }
  const platform::SpriteRef& betImage() const { return bet->gameObject().getComponent<platform::Image>()->sprite; }

  // The buttons and their states live in this stage's scene; the pointers below do not own them
  // and are valid only as long as it is.
  HudStage hud;
  platform::Button* spin = nullptr;
  platform::Button* bet = nullptr;
  platform::Button* maxBet = nullptr;
  SpinButton* spinState = nullptr;
  BetButton* betState = nullptr;
};

TEST_F(ButtonStates, FollowTheMachineState) {
  struct Case {
    SlotState state;
    int credits;
    bool interactableBefore;
    Look spinLook;
    bool spinInteractable;
    Look betLook;
    bool betInteractable;
  };
  // With 0 credits the spin button keeps its enabled art but cannot be pressed, while the bet
  // buttons stay open. Spinning shows the stop art and keeps the flag the button had, so that
  // state needs a row for true and one for false. Dirty touches neither sprite nor flag, again
  // shown from both sides.
  const Case cases[] = {
      {SlotState::ready, 1000, false, Look::Enabled, true, Look::Enabled, true},
      {SlotState::ready, 0, true, Look::Enabled, false, Look::Enabled, true},
      {SlotState::spinning, 1000, true, Look::Stop, true, Look::Disabled, false},
      {SlotState::spinning, 1000, false, Look::Stop, false, Look::Disabled, false},
      {SlotState::snapping, 1000, true, Look::Disabled, false, Look::Disabled, false},
      {SlotState::playingwins, 1000, false, Look::Enabled, true, Look::Enabled, true},
      {SlotState::playingwins, 0, true, Look::Enabled, false, Look::Enabled, true},
      {SlotState::dirty, 1000, false, Look::AsBefore, false, Look::AsBefore, false},
      {SlotState::dirty, 0, true, Look::AsBefore, true, Look::AsBefore, true},
  };
  const platform::SpriteRef before = platform::makeSprite("before", {1, 1});
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << slots::enumName(c.state) << ", credits " << c.credits << ", interactable "
                                    << c.interactableBefore);
    hud.credits->credits = c.credits;
    // All rows share one fixture, so both values are planted again each time; otherwise a row
    // could pass on what the row before left behind.
    for (platform::Button* b : {spin, bet, maxBet}) {
      b->interactable = c.interactableBefore;
      b->gameObject().getComponent<platform::Image>()->sprite = before;
    }
    hud.slot->setState(c.state);
    hud.stage.frame(testing::kFrame);

    // The state parameter is generic because SpinButton and BetButton are separate types that both
    // have an enabled and a disabled sprite.
    auto expectLook = [&](const platform::SpriteRef& shown, Look look, const auto& state) {
      switch (look) {
        case Look::Enabled: EXPECT_EQ(shown, state.enabledSprite); break;
        case Look::Disabled: EXPECT_EQ(shown, state.disabledSprite); break;
        case Look::Stop: EXPECT_EQ(shown, spinState->stopSprite); break;
        case Look::AsBefore: EXPECT_EQ(shown, before); break;
      }
    };
    expectLook(spinImage(), c.spinLook, *spinState);
    EXPECT_EQ(spin->interactable, c.spinInteractable);
    expectLook(betImage(), c.betLook, *betState);
    EXPECT_EQ(bet->interactable, c.betInteractable);
    // The max-bet button is held to the bet column for its flag; its sprite is not compared.
    EXPECT_EQ(maxBet->interactable, c.betInteractable);
  }
}

TEST_F(ButtonStates, TheSpinHelperFindsTheMachineAndTheSpinArt) {
  EXPECT_EQ(spinState->slot, hud.slot);
  // The files are looked up in the source tree's assets folder, so a sprite naming a missing file
  // fails here. The size must match the 2 x 2 the fixture gave the spin button.
  for (const auto& sprite : {spinState->enabledSprite, spinState->disabledSprite, spinState->stopSprite}) {
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(VELMORA_SOURCE_DIR) / "assets" / sprite->file))
        << sprite->file;
    EXPECT_EQ(sprite->size, glm::vec2(2.0f, 2.0f));
  }
}

}  // namespace
}  // namespace velmora
