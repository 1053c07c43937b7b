/*
 * Builds the big-win window as a child of the given root and stores its title, amount, window and
 * coin burst in the controller's parts. Both labels start empty, so the text has to be set through
 * those references.
 */
#include "app/scenes/BigWinWindowLayout.h"

#include "app/UiBuilder.h"
#include "app/scenes/GameArt.h"
#include "app/scenes/GameEffects.h"
#include "platform/CanvasGroup.h"
#include "platform/Scene.h"

namespace velmora {
namespace {
constexpr const char* kLayer = "Windows";
// Shared by the window and the coin burst, which are siblings; moving the window here moves the
// coins' origin with it.
constexpr glm::vec2 kAt{0.0f, 0.2f};
}  // namespace

void buildBigWinWindow(platform::GameObject& root, GameController& c) {
  platform::GameObject& window = root.scene().createObject("BigWinWindow", &root);
  window.transform().localPosition = glm::vec3(kAt, 0.0f);
  // Hidden by zero alpha, not by deactivation: the object stays active and has to be faded in.
  window.addComponent<platform::CanvasGroup>().alpha = 0.0f;
  ui::image(window, "Panel", art::game("bigwin_panel.svg", {7.2f, 5.6f}), {0.0f, 0.0f}, kLayer);
  c.parts.bigWin.BigWinTitleText = &ui::label(window, "BigWinTitleText", "", {0.0f, 1.4f},
                                 {0.62f, {5.0f, 0.8f}, art::kWhite, platform::TextAlign::Center, true}, kLayer);
  c.parts.bigWin.BigWinAmountText = &ui::label(window, "BigWinAmountText", "", {0.0f, -0.62f},
                                  {0.8f, {4.2f, 1.0f}, art::kGold, platform::TextAlign::Center, true}, kLayer);
  c.parts.bigWin.BigWinWindow = &window;
  // Beside the window, not in it: the coins fly while the window turns and shrinks.
  c.parts.bigWin.CoinsBurst = &addCoinsBurst(root, kAt);
}

}  // namespace velmora
