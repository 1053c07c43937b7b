/*
 * Assembles a window from ui pieces that all go on one layer. Each piece is created at its
 * landscape place and then given a second pose for portrait, so a layout change usually has to be
 * made twice. The frame and title come from one call, and each button from its own call on the
 * same window.
 */
#include "app/scenes/WindowFrame.h"

#include "app/Art.h"
#include "app/UiBuilder.h"
#include "app/scenes/GameArt.h"
#include "platform/Placement.h"

namespace velmora::frame {
namespace {

using platform::Pose;

constexpr glm::vec2 kSize{12.6f, 8.1f};
constexpr glm::vec2 kPortraitSize{8.8f, 15.0f};
constexpr float kPortraitY = -1.0f;  // the middle of the portrait game screen
constexpr float kTitleY = 3.42f;     // the middle of the frame's red title tab
// Measured down from the frame's top edge: -1 + 15 / 2 = 6.5, less 0.71 gives 5.79, so the title
// follows changes to the portrait frame.
constexpr float kPortraitTitleY = kPortraitY + kPortraitSize.y / 2.0f - 0.71f;

}  // namespace

void build(platform::GameObject& window, const std::string& titleName, const std::string& title) {
  ui::veil(window, 0.55f, kLayer);  // the window is modal
  platform::Image& frame = ui::image(window, "Frame", art::game("help_frame.svg", kSize), {0.0f, 0.0f}, kLayer);
  // Portrait swaps the picture as well as the size, as the tall frame has its own art.
  platform::placeInPortrait(frame.gameObject(), Pose({0.0f, kPortraitY})
                                                    .withSize(kPortraitSize)
                                                    .withSprite(art::game("help_frame_tall.svg", kPortraitSize)));
  platform::TextLabel& label = ui::label(window, titleName, title, {0.0f, kTitleY},
                                         {0.38f, {3.6f, 0.5f}, art::kWhite, platform::TextAlign::Center, true}, kLayer);
  platform::placeInPortrait(label.gameObject(), Pose({0.0f, kPortraitTitleY}));
}

platform::Button& closeButton(platform::GameObject& window, const std::string& name, const std::string& handler,
                              std::function<void()> onClick) {
  platform::Button& b = ui::button(window, name, handler, "", {5.85f, 3.6f},
                                   art::ui("close_button.svg", {0.7f, 0.7f}, art::kRed), std::move(onClick), kLayer);
  // Tied to the title's height: 5.79 + 0.2 = 5.99, about half a unit below the frame's top edge.
  platform::placeInPortrait(b.gameObject(), Pose({3.85f, kPortraitTitleY + 0.2f}));
  return b;
}

platform::Button& pageArrow(platform::GameObject& window, const std::string& name, const std::string& handler, bool left,
                            std::function<void()> onClick) {
  // Mirrors the arrow about the centre: left gives x = -5.5 in landscape and -3.6 in portrait.
  const float side = left ? -1.0f : 1.0f;
  platform::Button& b =
      ui::button(window, name, handler, "", {5.5f * side, -3.35f},
                 art::game(left ? "arrow_left.svg" : "arrow_right.svg", {0.8f, 0.8f}, art::kRed), std::move(onClick),
                 kLayer);
  // Level with the page dots through their constant; the landscape height above is a separate
  // number, -3.35 beside kDotY's -3.31.
  platform::placeInPortrait(b.gameObject(), Pose({3.6f * side, kPortraitDotY}));
  return b;
}

}  // namespace velmora::frame
