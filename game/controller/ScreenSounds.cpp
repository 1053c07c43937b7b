/*
 * Routes the screen's clips to the audio sources that attach() picks from one object. Until
 * attach() has run, or when the object has no source, both pointers are null and every sound call
 * does nothing. One-shots read their volume setting at each call, the spin loop only when it
 * starts.
 */
#include "game/controller/ScreenSounds.h"

#include "game/settings/PlayerSettings.h"
#include "platform/GameObject.h"
#include "platform/services/RandomStreams.h"

namespace velmora {

void ScreenSounds::attach(const platform::GameObject& object) {
  const auto sources = object.getComponents<platform::AudioSource>();
  spinLoop_ = sources.empty() ? nullptr : sources.front();
  effects_ = sources.size() > 1 ? sources[1] : spinLoop_;
}

void ScreenSounds::play(const platform::AudioClipRef& clip) const {
  if (effects_ && clip) effects_->playOneShot(clip, PlayerSettings::SoundVolume);
}

void ScreenSounds::fanfare(const platform::AudioClipRef& clip) const {
  if (effects_ && clip) effects_->playOneShot(clip, PlayerSettings::MusicVolume);
}

void ScreenSounds::voice() const {
  if (clips_.Voices.empty()) return;
  // The index relies on range() leaving out its upper bound: with 3 voices, range(0, 3) has to
  // give 0, 1 or 2.
  const auto i = static_cast<std::size_t>(platform::randomStream("voices").range(0, static_cast<int>(clips_.Voices.size())));
  play(clips_.Voices[i]);
}

void ScreenSounds::startSpinLoop() const {
  if (!spinLoop_) return;
  spinLoop_->clip = clips_.ReelsSpinMusic;
  spinLoop_->loop = true;
  spinLoop_->setVolume(PlayerSettings::MusicVolume);
  spinLoop_->play();
}

void ScreenSounds::stopSpinLoop() const {
  if (spinLoop_) spinLoop_->stop();
}

}  // namespace velmora
