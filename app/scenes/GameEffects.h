#pragma once
// The game screen's particle effects: the confetti copied at every spin start and big win, the
// coin burst of the big-win window and the burst left where a batter was picked.
#include "platform/GameObject.h"
#include "platform/ParticleSystem.h"
#include "platform/Prefab.h"

namespace velmora {

// A shower of confetti from the top edge of the screen; removes itself when it has fallen.
platform::Prefab confettiTemplate();
// A star burst with sparks, left where a batter was picked; removes itself.
platform::Prefab balloonBurstTemplate();
// The big-win window's coins, played when the window opens.
platform::ParticleSystem& addCoinsBurst(platform::GameObject& parent, glm::vec2 at);

}  // namespace velmora
