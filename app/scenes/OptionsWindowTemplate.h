#pragma once
#include "game/settings/Settings.h"
#include "platform/Prefab.h"

namespace velmora {

// The options window: music and sound switches, More Games (to the settings' store link) and
// Save, over a dim veil.
platform::Prefab optionsWindowTemplate(const Settings& settings);

}  // namespace velmora
