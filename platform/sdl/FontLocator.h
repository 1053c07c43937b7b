#pragma once
// Finds font files through fontconfig, so no path is written into the game.
#include <optional>
#include <string>

namespace platform::sdl {

// The file of the best match for a fontconfig pattern ("DejaVu Sans", "DejaVu Sans:bold");
// nothing when fontconfig finds no font file at all.
std::optional<std::string> findFontFile(const std::string& pattern);

}  // namespace platform::sdl
