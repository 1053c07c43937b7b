/*
 * Hands the stage one builder for each scene name; the templates are made once here and copied
 * into the two scenes that take them.
 */
#include "app/scenes/Scenes.h"

#include <string>

#include "app/scenes/GameScene.h"
#include "app/scenes/SplashScene.h"
#include "app/scenes/TitleScene.h"
#include "app/scenes/UiTemplates.h"
#include "game/screens/SceneNames.h"

namespace velmora {

void registerScenes(platform::Stage& stage, const Settings& settings) {
  const UiTemplates templates = UiTemplates::make(settings);
  // The builders can run after this function has returned, so they capture copies and no
  // references.
  stage.registerScene(std::string(kSplashScene),
                      [settings](platform::Scene& s) { buildSplashScene(s, settings); });
  stage.registerScene(std::string(kTitleScene), [settings, templates](platform::Scene& s) {
    buildTitleScene(s, settings, templates);
  });
  stage.registerScene(std::string(kGameScene), [settings, templates](platform::Scene& s) {
    buildGameScene(s, settings, templates);
  });
}

}  // namespace velmora
