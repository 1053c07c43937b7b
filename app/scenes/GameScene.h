#pragma once
#include "app/Settings.h"
#include "app/scenes/UiTemplates.h"
#include "platform/Scene.h"

namespace velmora {

// The game screen (for now a stand-in: its name and a Quit button back to the title).
void buildGameScene(platform::Scene& scene, const Settings& settings, const UiTemplates& templates);

}  // namespace velmora
