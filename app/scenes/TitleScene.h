#pragma once
#include "app/scenes/UiTemplates.h"
#include "game/settings/Settings.h"
#include "platform/Scene.h"

namespace velmora {

// The title screen: background, logo, tickets, countdown, version and publisher notice, the
// Play, Options and More Games buttons, and the holder the windows open in.
void buildTitleScene(platform::Scene& scene, const Settings& settings, const UiTemplates& templates);

}  // namespace velmora
