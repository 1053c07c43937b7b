/*
 * Looks up the audio source on its own object once, then rewrites its volume every frame, so a
 * changed setting is heard without any notification. A SoundVolume of 1 gives 0.5.
 */
#include "game/effects/BackgroundSound.h"

#include "game/settings/PlayerSettings.h"
#include "platform/GameObject.h"

namespace velmora {

void BackgroundSound::start() { SoundPlayer = gameObject().getComponent<platform::AudioSource>(); }

void BackgroundSound::update(float /*dt*/) {
  if (SoundPlayer) SoundPlayer->setVolume(PlayerSettings::SoundVolume * 0.5f);
}

}  // namespace velmora
