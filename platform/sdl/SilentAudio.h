#pragma once
// The sound output of a machine without an audio device: plays nothing, but answers as if it
// did, so the game behaves the same. A looping voice plays until stopped; a one-shot plays for
// its clip's length (at once over when the length is unknown).
#include <chrono>
#include <map>

#include "platform/services/AudioOutput.h"

namespace platform::sdl {

class SilentAudio final : public AudioOutput {
 public:
  VoiceId play(const AudioClip& clip, float volume, bool loop) override;
  void stop(VoiceId voice) override { voices_.erase(voice); }
  void setVolume(VoiceId, float) override {}
  bool isPlaying(VoiceId voice) const override;

 private:
  using Clock = std::chrono::steady_clock;
  // Voices that may still be playing, with the moment they end (max: looping).
  std::map<VoiceId, Clock::time_point> voices_;
  VoiceId next_ = 1;
};

}  // namespace platform::sdl
