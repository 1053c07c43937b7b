/*
 * Renders single lines of text into textures and measures them, keeping both results under the
 * same key of text, clamped size and weight. Both paths share one lazily opened font per weight,
 * so each sets the font's size again before using it. Textures sit in a store that drops idle
 * ones, while widths sit in a plain map of bounded size.
 */
#include "platform/sdl/TextCache.h"

#include <algorithm>

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include "platform/sdl/FontLocator.h"
#include "platform/services/Log.h"

namespace platform::sdl {
namespace {
constexpr int kOpenSize = 32;  // fonts are opened once and resized per line
}  // namespace

TextCache::TextCache(SDL_Renderer* renderer) : renderer_(renderer) {
  ttfReady_ = TTF_Init() == 0;
  if (!ttfReady_) log::error(std::string("Text cannot be drawn: SDL_ttf failed to start: ") + TTF_GetError());
}

TextCache::~TextCache() {
  // The renderer must still exist here, since destroying it would already have freed these
  // textures.
  lines_.clear();
  // Fonts have to be closed before TTF_Quit shuts the library down.
  for (TTF_Font* f : fonts_) {
    if (f) TTF_CloseFont(f);
  }
  if (ttfReady_) TTF_Quit();
}

TTF_Font* TextCache::font(bool bold) {
  const int i = bold ? 1 : 0;
  // A failed attempt counts as tried, so later calls return nullptr without searching or logging
  // again.
  if (fontTried_[i] || !ttfReady_) return fonts_[i];
  fontTried_[i] = true;
  const std::string pattern = bold ? "DejaVu Sans:bold" : "DejaVu Sans";
  const std::optional<std::string> file = findFontFile(pattern);
  if (!file) {
    log::error("Text cannot be drawn: fontconfig finds no font for '" + pattern + "' (install fonts-dejavu-core)");
    return nullptr;
  }
  fonts_[i] = TTF_OpenFont(file->c_str(), kOpenSize);
  if (!fonts_[i]) log::error("Text cannot be drawn: cannot open " + *file + ": " + TTF_GetError());
  return fonts_[i];
}

const CachedTexture* TextCache::line(const std::string& text, int pixelSize, bool bold) {
  if (text.empty()) return nullptr;
  // Clamping before the key is built lets sizes 300 and 400 share the one entry for 256.
  pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
  const Key key{text, pixelSize, bold};
  if (const CachedTexture* found = lines_.find(key)) return found;
  TTF_Font* f = font(bold);
  if (!f || TTF_SetFontSize(f, pixelSize) != 0) return nullptr;
  SDL_Surface* surface = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255});
  if (!surface) return nullptr;  // e.g. a line wider than a surface can be
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
  const CachedTexture made{texture, surface->w, surface->h};
  SDL_FreeSurface(surface);
  // A failed texture is not stored, so the next call tries again.
  return texture ? lines_.insert(key, made) : nullptr;
}

int TextCache::width(const std::string& text, int pixelSize, bool bold) {
  constexpr std::size_t kRemembered = 1024;
  pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
  const Key key{text, pixelSize, bold};
  if (auto it = widths_.find(key); it != widths_.end()) return it->second;
  TTF_Font* f = font(bold);
  int w = 0;
  // Failures return 0 without being remembered.
  if (text.empty() || !f || TTF_SetFontSize(f, pixelSize) != 0 || TTF_SizeUTF8(f, text.c_str(), &w, nullptr) != 0) {
    return 0;
  }
  // At 1024 entries the whole map is emptied, and widths still in use are measured again.
  if (widths_.size() >= kRemembered) widths_.clear();
  widths_.emplace(key, w);
  return w;
}

}  // namespace platform::sdl
