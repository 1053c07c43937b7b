#pragma once
// The game screen's sounds. Its object carries two audio sources: the first plays the reels'
// spin loop at the music volume, the second every one-shot (effects at the sound volume,
// fanfares at the music volume), so that neither switch silences the other's sounds.
#include "game/controller/GameScreenParts.h"

namespace platform {
class GameObject;
}

namespace velmora {

class ScreenSounds {
 public:
  explicit ScreenSounds(const GameSounds& clips) : clips_(clips) {}

  // Finds the object's two sources (one serves for both when it has one).
  void attach(const platform::GameObject& object);

  void play(const platform::AudioClipRef& clip) const;     // an effect
  void fanfare(const platform::AudioClipRef& clip) const;  // at the music volume
  // One of the voice calls, at random.
  void voice() const;
  void startSpinLoop() const;
  void stopSpinLoop() const;

  const GameSounds& clips() const { return clips_; }
  platform::AudioSource* spinLoopPlayer() const { return spinLoop_; }

 private:
  const GameSounds& clips_;
  platform::AudioSource* spinLoop_ = nullptr;
  platform::AudioSource* effects_ = nullptr;
};

}  // namespace velmora
