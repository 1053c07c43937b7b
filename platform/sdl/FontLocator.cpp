/*
 * Asks fontconfig for the closest font to a pattern and returns its file path, or nothing if a
 * step fails.
 */
#include "platform/sdl/FontLocator.h"

#include <fontconfig/fontconfig.h>

namespace platform::sdl {

std::optional<std::string> findFontFile(const std::string& pattern) {
  if (!FcInit()) return std::nullopt;
  FcPattern* query = FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str()));
  if (!query) return std::nullopt;
  FcConfigSubstitute(nullptr, query, FcMatchPattern);
  FcDefaultSubstitute(query);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, query, &result);
  FcPatternDestroy(query);
  if (!match) return std::nullopt;
  std::optional<std::string> file;
  FcChar8* path = nullptr;
  if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path) {
    // The string belongs to match, so it is copied before match is destroyed below.
    file = reinterpret_cast<const char*>(path);
  }
  FcPatternDestroy(match);
  return file;
}

}  // namespace platform::sdl
