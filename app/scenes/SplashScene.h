#pragma once
#include "game/settings/Settings.h"
#include "platform/Scene.h"

namespace velmora {

// The publisher's logo on a plain background, faded by the splash screen.
void buildSplashScene(platform::Scene& scene, const Settings& settings);

}  // namespace velmora
