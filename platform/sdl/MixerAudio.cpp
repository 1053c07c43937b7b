/*
 * Plays clips on SDL_mixer channels and hands out voice ids in place of channel numbers. channels_
 * mirrors the mixer's channels by index and records the last voice started on each. Later calls
 * search it for their id, so a voice whose channel has been reused is simply not found and cannot
 * disturb the newer sound.
 */
#include "platform/sdl/MixerAudio.h"

#include <algorithm>
#include <cmath>

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include "platform/sdl/QuietAlsa.h"
#include "platform/sdl/SoundFile.h"
#include "platform/services/Log.h"

namespace platform::sdl {
namespace {
constexpr int kStartChannels = 16;
constexpr int kMaxChannels = 64;

// Rounds to the nearest mixer step: 0.5 of 128 gives 64, and 1.7 is clamped to 128.
int mixVolume(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
}  // namespace

// A failure at either step undoes what was started before it, so the caller has nothing to close.
std::unique_ptr<MixerAudio> MixerAudio::open(std::string assetsDir, std::string& error) {
  quietAlsa();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = std::string("no audio: ") + SDL_GetError();
    return nullptr;
  }
  Mix_Init(MIX_INIT_OGG);  // WAV needs no decoder library; Ogg clips fail alone when this does
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    error = std::string("no audio device: ") + Mix_GetError();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  return std::unique_ptr<MixerAudio>(new MixerAudio(std::move(assetsDir)));
}

MixerAudio::MixerAudio(std::string assetsDir) : assetsDir_(std::move(assetsDir)) {
  // Sized by the count the mixer reports, so every index here is a real channel.
  channels_.resize(static_cast<std::size_t>(Mix_AllocateChannels(kStartChannels)));
}

MixerAudio::~MixerAudio() {
  // Playing channels read from the chunks, so they must stop before the chunks are freed.
  Mix_HaltChannel(-1);
  for (auto& [name, c] : chunks_) {
    if (c) Mix_FreeChunk(c);
  }
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudio::chunk(const std::string& name) {
  if (auto it = chunks_.find(name); it != chunks_.end()) return it->second;
  Mix_Chunk* c = Mix_LoadWAV((assetsDir_ + "/" + soundFile(name)).c_str());
  if (!c) log::error("Sound '" + name + "' cannot be played: " + Mix_GetError());
  // Failures are stored too, so later plays neither read the disk nor log again.
  chunks_.emplace(name, c);
  return c;
}

// Tries an idle channel, then doubles the pool (16, 32, 64), then takes over a one-shot. With 16
// busy, growing to 32 returns channel 16. Gives -1 when looping voices hold every channel.
int MixerAudio::channelFor() {
  for (std::size_t i = 0; i < channels_.size(); ++i) {
    if (!Mix_Playing(static_cast<int>(i))) return static_cast<int>(i);
  }
  if (channels_.size() < kMaxChannels) {
    const std::size_t grown = std::min<std::size_t>(channels_.size() * 2, kMaxChannels);
    const std::size_t first = channels_.size();
    channels_.resize(static_cast<std::size_t>(Mix_AllocateChannels(static_cast<int>(grown))));
    if (channels_.size() > first) return static_cast<int>(first);
  }
  // Every channel is busy: the oldest one-shot gives way.
  int oldest = -1;
  for (std::size_t i = 0; i < channels_.size(); ++i) {
    if (channels_[i].loop) continue;
    // Ids count upwards, so the lowest one started first.
    if (oldest < 0 || channels_[i].voice < channels_[static_cast<std::size_t>(oldest)].voice) oldest = static_cast<int>(i);
  }
  if (oldest >= 0) Mix_HaltChannel(oldest);
  return oldest;
}

VoiceId MixerAudio::play(const AudioClip& clip, float volume, bool loop) {
  Mix_Chunk* c = chunk(clip.name);
  if (!c) return 0;
  const int ch = channelFor();
  if (ch < 0) return 0;
  // Set before playing, so the sound does not begin at the volume the channel's last voice left.
  Mix_Volume(ch, mixVolume(volume));
  if (Mix_PlayChannel(ch, c, loop ? -1 : 0) < 0) {
    log::error("Sound '" + clip.name + "' cannot be played: " + Mix_GetError());
    return 0;
  }
  const VoiceId id = next_++;
  if (next_ == 0) next_ = 1;  // 0 stays "no voice"
  channels_[static_cast<std::size_t>(ch)] = {id, loop};
  return id;
}

int MixerAudio::channelOf(VoiceId voice) const {
  // Unused channels hold voice 0, so without this check "no voice" would match one of them.
  if (voice == 0) return -1;
  for (std::size_t i = 0; i < channels_.size(); ++i) {
    if (channels_[i].voice == voice) return static_cast<int>(i);
  }
  return -1;
}

void MixerAudio::stop(VoiceId voice) {
  if (const int ch = channelOf(voice); ch >= 0) {
    Mix_HaltChannel(ch);
    channels_[static_cast<std::size_t>(ch)] = {};
  }
}

void MixerAudio::setVolume(VoiceId voice, float volume) {
  if (const int ch = channelOf(voice); ch >= 0) Mix_Volume(ch, mixVolume(volume));
}

bool MixerAudio::isPlaying(VoiceId voice) const {
  // A one-shot that ended keeps its id until its channel is reused, so the mixer must be asked as
  // well.
  const int ch = channelOf(voice);
  return ch >= 0 && Mix_Playing(ch);
}

}  // namespace platform::sdl
