#pragma once
// Sound through SDL_mixer: clips are WAV or OGG files under the assets folder, loaded once and
// kept. Every voice takes a free mixer channel; when all are busy the oldest one-shot gives its
// channel up (looping voices are never cut short). A clip that cannot be loaded is reported
// once and plays as silence (voice 0). SDL_mixer's device belongs to the whole process, so one
// MixerAudio exists at a time.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/AudioOutput.h"

struct Mix_Chunk;

namespace platform::sdl {

class MixerAudio final : public AudioOutput {
 public:
  // Opens the audio device; nullptr with the reason in error when there is none.
  static std::unique_ptr<MixerAudio> open(std::string assetsDir, std::string& error);
  ~MixerAudio() override;
  MixerAudio(const MixerAudio&) = delete;
  MixerAudio& operator=(const MixerAudio&) = delete;

  VoiceId play(const AudioClip& clip, float volume, bool loop) override;
  void stop(VoiceId voice) override;
  void setVolume(VoiceId voice, float volume) override;
  bool isPlaying(VoiceId voice) const override;

 private:
  struct Channel {
    VoiceId voice = 0;
    bool loop = false;
  };
  explicit MixerAudio(std::string assetsDir);
  Mix_Chunk* chunk(const std::string& name);
  int channelFor();
  int channelOf(VoiceId voice) const;

  std::string assetsDir_;
  std::map<std::string, Mix_Chunk*, std::less<>> chunks_;  // nullptr: could not be loaded
  std::vector<Channel> channels_;
  VoiceId next_ = 1;
};

}  // namespace platform::sdl
