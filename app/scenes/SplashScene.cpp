#include "app/scenes/SplashScene.h"

#include "app/Art.h"
#include "app/UiBuilder.h"
#include "app/scenes/AdViewerObject.h"
#include "game/screens/SplashScreen.h"
#include "platform/CanvasGroup.h"

namespace velmora {

void buildSplashScene(platform::Scene& scene, const Settings& settings) {
  scene.view.background = art::kNavy;
  // The logo fits a phone held upright as it stands: the portrait view only fills the screen.
  scene.view.portrait = platform::ViewArea{{0.0f, 0.0f}, {9.0f, 16.0f}};
  ensureAdViewer(scene, settings);
  platform::GameObject& root = scene.createObject("Splash");
  auto& splash = root.addComponent<SplashScreen>();
  platform::GameObject& logo =
      ui::image(root, "LumoSplash", art::ui("publisher_logo.svg", {7.0f, 3.5f}, art::kCream), {0.0f, 0.0f}, "UI")
          .gameObject();
  splash.LumoSplash = &logo.addComponent<platform::CanvasGroup>();
  splash.LumoSplash->alpha = 0.0f;
  // Invisible and covering the screen held either way: a tap anywhere goes on to the title.
  ui::button(root, "SkipArea", "CLICK_Skip", "", scene.view.center,
             platform::makeSprite("", ui::kCoversAnyView, glm::vec4(0.0f)), [&splash] { splash.CLICK_Skip(); }, "UI");
}

}  // namespace velmora
