#pragma once
#include "game/settings/Settings.h"
#include "platform/Stage.h"

namespace velmora {

// Registers every scene of the game with the stage ("Splash", "Title Screen", "Game"), all
// sharing one set of window templates. The one place that says which builder makes which scene.
void registerScenes(platform::Stage& stage, const Settings& settings);

}  // namespace velmora
