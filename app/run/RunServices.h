#pragma once
// The services of a headless run, and what a script may drive of them; the desktop's headless
// runs and the browser's scripted runs share them, so a script plays the same on both.
#include <cstdint>

#include "app/run/ScriptRunner.h"
#include "platform/KeyBindings.h"
#include "platform/services/Services.h"

namespace velmora {

// The virtual clock from a fixed date (every run is the same), recording audio, the test ad
// service and link opener; no preference store (the caller's choice).
platform::Services headlessServices(bool adsReady);

// What a script may drive: the ad service of either kind, the keys, and the clock when it is
// virtual. The keys must outlive the controls.
ScriptRunner::Controls scriptControls(platform::Services& s, const platform::KeyBindings& keys);

// Seeds every random generator of the game, for a reproducible run.
void seedRandomGenerators(std::uint32_t seed);


}  // namespace velmora
