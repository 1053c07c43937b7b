/*
 * Starts the particle system on its own object once, in start(), and does nothing without one.
 */
#include "game/effects/PlayOnStart.h"

#include "platform/GameObject.h"
#include "platform/ParticleSystem.h"

namespace velmora {

void PlayOnStart::start() {
  if (auto* particles = gameObject().getComponent<platform::ParticleSystem>()) particles->play(true);
}

}  // namespace velmora
