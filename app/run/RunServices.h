#pragma once
// The services of a headless run, and what a script may drive of them; the desktop's headless
// runs and the browser's scripted runs share them, so a script plays the same on both.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "app/ScriptRunner.h"
#include "platform/services/Services.h"

namespace velmora {

// The virtual clock from a fixed date (every run is the same), recording audio, the test ad
// service and link opener; no preference store (the caller's choice).
platform::Services headlessServices(bool adsReady);

// What a script may drive: the ad service of either kind, and the clock when it is virtual.
ScriptRunner::Controls scriptControls(platform::Services& s);

// Seeds every random generator of the game, for a reproducible run.
void seedRandomGenerators(std::uint32_t seed);

// The keys of a keyboard player: Return answers a message box or presses Play; Escape cancels a
// box (and, in a desktop window, quits when nothing else takes it).
std::vector<std::pair<std::string, std::vector<std::string>>> playerKeyBindings();

}  // namespace velmora
