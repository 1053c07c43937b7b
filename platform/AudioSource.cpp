/*
 * Plays a clip through the current stage's audio output and keeps its voice id, so that later
 * calls can adjust or stop it; 0 means no voice. Without a stage or an output nothing sounds.
 */
#include "platform/AudioSource.h"

#include "platform/Stage.h"

namespace platform {
namespace {
AudioOutput* output() {
  Stage* s = Stage::currentOrNull();
  return s ? s->services().audio.get() : nullptr;
}
}  // namespace

void AudioSource::awake() {
  if (playOnAwake) play();
}

void AudioSource::setVolume(float v) {
  volume_ = v;
  if (AudioOutput* out = output(); out && voice_) out->setVolume(voice_, v);
}

void AudioSource::play() {
  AudioOutput* out = output();
  if (!out || !clip) return;
  // The old voice is stopped first; once its id is overwritten, stop() could not reach it.
  if (voice_) out->stop(voice_);
  voice_ = out->play(*clip, volume_, loop);
}

void AudioSource::stop() {
  if (AudioOutput* out = output(); out && voice_) out->stop(voice_);
  voice_ = 0;
}

bool AudioSource::isPlaying() const {
  AudioOutput* out = output();
  return out && voice_ && out->isPlaying(voice_);
}

void AudioSource::playOneShot(const AudioClipRef& oneShot, float volumeScale) {
  AudioOutput* out = output();
  if (!out || !oneShot) return;
  // The voice id is not kept, so stop() and setVolume() leave a one-shot alone.
  out->play(*oneShot, volume_ * volumeScale, false);
}

void AudioSource::onDisable() { stop(); }
void AudioSource::onDestroy() { stop(); }

}  // namespace platform
