/*
 * Finds the object's audio source once, then sets its volume every frame, so a changed setting is
 * heard at once.
 */
#include "game/BackgroundSound.h"

#include "game/GlobalVars.h"
#include "platform/GameObject.h"

namespace velmora {

void BackgroundSound::start() { SoundPlayer = gameObject().getComponent<platform::AudioSource>(); }

void BackgroundSound::update(float /*dt*/) {
  if (SoundPlayer) SoundPlayer->setVolume(GlobalVars::SoundVolume * 0.5f);
}

}  // namespace velmora
