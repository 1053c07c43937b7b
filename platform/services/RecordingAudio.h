#pragma once
// The test audio output: plays nothing, records every play, stop and volume change. A looping
// voice plays until it is stopped; a one-shot is recorded and reports not playing at once.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/AudioOutput.h"

namespace platform {

class RecordingAudio final : public AudioOutput {
 public:
  struct Play {
    VoiceId voice = 0;
    std::string clip;  // the clip's name
    float volume = 0.0f;
    bool loop = false;
  };

  VoiceId play(const AudioClip& clip, float volume, bool loop) override;
  void stop(VoiceId voice) override;
  void setVolume(VoiceId voice, float volume) override;
  bool isPlaying(VoiceId voice) const override;

  // Every play in order.
  const std::vector<Play>& plays() const { return plays_; }
  // Every voice stopped while it was playing, in order.
  const std::vector<VoiceId>& stops() const { return stops_; }
  // How often the clip of that name was played.
  int playCount(std::string_view clip) const;
  // The most recent play of that clip; nullptr when it was never played.
  const Play* lastPlay(std::string_view clip) const;
  // The current volume of a voice (after setVolume); 0 for an unknown voice.
  float volume(VoiceId voice) const;
  // The looping voices still playing, oldest first.
  std::vector<VoiceId> playingVoices() const;
  // Forgets the records (voices keep playing; ids keep counting).
  void clearRecords() {
    plays_.clear();
    stops_.clear();
  }

 private:
  std::vector<Play> plays_;
  std::vector<VoiceId> stops_;
  std::map<VoiceId, float> playing_;  // looping voices not yet stopped, with their volume
  std::map<VoiceId, float> volumes_;  // every voice's latest volume
  VoiceId next_ = 1;
};

}  // namespace platform
