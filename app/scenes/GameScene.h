#pragma once
#include "app/scenes/UiTemplates.h"
#include "game/settings/Settings.h"
#include "platform/Scene.h"

namespace velmora {

// The game screen: the machine "Tamberlyn" in its cabinet, the bars around it, the windows
// (help, big win, mini game, message boxes) and the controller that runs them. A machine file
// that cannot be used leaves a screen that says why, with a way back to the title.
void buildGameScene(platform::Scene& scene, const Settings& settings, const UiTemplates& templates);

}  // namespace velmora
