#pragma once
// The file a clip is read from, under the assets folder. The desktop reads each clip's own file;
// the browser's site carries the same clips as Ogg Vorbis, a fifth of the download
// (platform/web/SoundFile.cpp).
#include <string>
#include <string_view>

namespace platform::sdl {

std::string soundFile(std::string_view clipName);

}  // namespace platform::sdl
