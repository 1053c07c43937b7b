/*
 * Stands in for sound by keeping a table of end times: play() notes when a voice would fall
 * silent, and isPlaying() compares that moment with the steady clock.
 */
#include "platform/sdl/SilentAudio.h"

#include <algorithm>

namespace platform::sdl {

VoiceId SilentAudio::play(const AudioClip& clip, float, bool loop) {
  const VoiceId id = next_++;
  if (next_ == 0) next_ = 1;  // 0 stays "no voice"
  const Clock::time_point now = Clock::now();
  // Drops the one-shots that have ended, so the map does not grow with each sound; looping voices
  // end at max and stay until stop().
  std::erase_if(voices_, [&](const auto& v) { return v.second <= now; });
  if (loop) {
    voices_[id] = Clock::time_point::max();
  } else if (clip.lengthSeconds > 0.0f) {
    voices_[id] = now + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(clip.lengthSeconds));
  }
  return id;
}

bool SilentAudio::isPlaying(VoiceId voice) const {
  const auto it = voices_.find(voice);
  return it != voices_.end() && Clock::now() < it->second;
}

}  // namespace platform::sdl
