// The site's build encodes every WAV clip as Ogg Vorbis of the same name and ships only those.
#include "platform/sdl/SoundFile.h"

namespace platform::sdl {

std::string soundFile(std::string_view clipName) {
  constexpr std::string_view kWav = ".wav";
  std::string file(clipName);
  if (clipName.size() >= kWav.size() && clipName.substr(clipName.size() - kWav.size()) == kWav) {
    file.replace(file.size() - kWav.size(), kWav.size(), ".ogg");
  }
  return file;
}

}  // namespace platform::sdl
