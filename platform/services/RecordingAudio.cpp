/*
 * Keeps a log of plays and stops beside the live state of the voices, so that a test can ask about
 * both. play() hands out the ids that the other calls look up; an unknown id changes nothing.
 */
#include "platform/services/RecordingAudio.h"

namespace platform {

VoiceId RecordingAudio::play(const AudioClip& clip, float volume, bool loop) {
  const VoiceId id = next_++;
  if (next_ == 0) next_ = 1;  // 0 stays "no voice"
  plays_.push_back({id, clip.name, volume, loop});
  volumes_[id] = volume;
  // Only loops enter playing_, so stopping a one-shot records no stop.
  if (loop) playing_[id] = volume;
  return id;
}

void RecordingAudio::stop(VoiceId voice) {
  if (playing_.erase(voice) > 0) stops_.push_back(voice);
}

void RecordingAudio::setVolume(VoiceId voice, float volume) {
  // A one-shot's volume can still be changed and read, since volumes_ keeps voices that are no
  // longer playing.
  if (auto it = volumes_.find(voice); it != volumes_.end()) it->second = volume;
  if (auto it = playing_.find(voice); it != playing_.end()) it->second = volume;
}

bool RecordingAudio::isPlaying(VoiceId voice) const { return playing_.contains(voice); }

int RecordingAudio::playCount(std::string_view clip) const {
  int n = 0;
  for (const Play& p : plays_) n += p.clip == clip ? 1 : 0;
  return n;
}

const RecordingAudio::Play* RecordingAudio::lastPlay(std::string_view clip) const {
  // Searches from the newest play back. The pointer leads into plays_, so a later play() or
  // clearRecords() can invalidate it.
  for (auto it = plays_.rbegin(); it != plays_.rend(); ++it)
    if (it->clip == clip) return &*it;
  return nullptr;
}

float RecordingAudio::volume(VoiceId voice) const {
  const auto it = volumes_.find(voice);
  return it != volumes_.end() ? it->second : 0.0f;
}

std::vector<VoiceId> RecordingAudio::playingVoices() const {
  std::vector<VoiceId> out;
  for (const auto& [id, v] : playing_) out.push_back(id);
  return out;
}

}  // namespace platform
