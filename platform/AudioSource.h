#pragma once
// A sound player on a scene object: one clip that can loop, plus one-shots, at a volume.
#include "platform/Component.h"
#include "platform/services/AudioOutput.h"

namespace platform {

class AudioSource : public Component {
 public:
  AudioClipRef clip;
  bool loop = false;
  bool playOnAwake = false;

  float volume() const { return volume_; }
  void setVolume(float v);
  void play();
  void stop();
  bool isPlaying() const;
  // Plays a clip once at volume × volumeScale, beside whatever the source plays.
  void playOneShot(const AudioClipRef& oneShot, float volumeScale = 1.0f);

  void awake() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  float volume_ = 1.0f;
  VoiceId voice_ = 0;
};

}  // namespace platform
