/*
 * Gives a clip's name back unchanged as its file path.
 */
#include "platform/sdl/SoundFile.h"

namespace platform::sdl {

std::string soundFile(std::string_view clipName) { return std::string(clipName); }

}  // namespace platform::sdl
