#pragma once
// Sound output. Clips are named files; a voice is one playing instance.
#include <cstdint>
#include <memory>
#include <string>

namespace platform {

struct AudioClip {
  std::string name;  // file path relative to the assets folder
  float lengthSeconds = 0.0f;
};
using AudioClipRef = std::shared_ptr<const AudioClip>;

using VoiceId = std::uint32_t;  // 0 is "no voice"

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  virtual VoiceId play(const AudioClip& clip, float volume, bool loop) = 0;
  virtual void stop(VoiceId voice) = 0;
  virtual void setVolume(VoiceId voice, float volume) = 0;
  virtual bool isPlaying(VoiceId voice) const = 0;
};

}  // namespace platform
