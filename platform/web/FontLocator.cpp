// The browser build's fonts ship with the site, under /fonts of its file system; the pattern is
// fontconfig's as on the desktop ("DejaVu Sans", "DejaVu Sans:bold").
#include "platform/sdl/FontLocator.h"

namespace platform::sdl {

std::optional<std::string> findFontFile(const std::string& pattern) {
  const bool bold = pattern.find(":bold") != std::string::npos;
  return std::string(bold ? "/fonts/DejaVuSans-Bold.ttf" : "/fonts/DejaVuSans.ttf");
}

}  // namespace platform::sdl
