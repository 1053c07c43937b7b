#pragma once
// The services of a headless run, and what a script may drive of them; the desktop's headless
// runs and the browser's scripted runs share them, so a script plays the same on both.
#include <cstdint>
#include <optional>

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

// Seeds a run that plays on a store of its own (scripted, headless, autoplay, demo), so that it
// can be played again exactly. A run that saves into the player's own save (the game itself, or
// any run on that file) keeps the system's seeds whatever it is given: a seed there would deal
// the same spins into the player's saved balance on every start (the same link, the same wins).
// It says once, in the log, that the seed was not used.
void seedRun(std::optional<std::uint32_t> seed, bool savesIntoPlayersSave);

}  // namespace velmora
