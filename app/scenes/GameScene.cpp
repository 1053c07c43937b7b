#include "app/scenes/GameScene.h"

#include "app/Art.h"
#include "app/UiBuilder.h"
#include "app/scenes/AdViewerObject.h"
#include "app/scenes/SceneNames.h"
#include "platform/Stage.h"

namespace velmora {

void buildGameScene(platform::Scene& scene, const Settings& settings, const UiTemplates& /*templates*/) {
  scene.view.background = art::kNavy;
  ensureAdViewer(scene, settings);
  // The scene has loaded: the title screen showed the busy indicator for the wait.
  if (auto& busy = scene.stage().services().busy) busy->hide();

  platform::GameObject& root = scene.createObject("Game");
  ui::label(root, "GameLabel", "Game", {0.0f, 1.0f},
            {1.0f, {8.0f, 1.4f}, art::kGold, platform::TextAlign::Center, true}, "UI");
  ui::button(root, "QuitButton", "CLICK_Quit", "Quit", {0.0f, -1.5f},
             art::ui("button_red.svg", {3.2f, 1.0f}, art::kRed),
             [] { platform::Stage::current().loadScene(std::string(kTitleScene)); }, "UI");
}

}  // namespace velmora
