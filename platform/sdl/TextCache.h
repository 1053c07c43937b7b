#pragma once
// Textures of single lines of text in DejaVu Sans (found through fontconfig), rendered white so
// that drawing can tint them any colour, per text, pixel size and weight. Lines not drawn for a
// while are let go.
#include <map>
#include <string>
#include <tuple>

#include "platform/sdl/TextureStore.h"

typedef struct _TTF_Font TTF_Font;

namespace platform::sdl {

class TextCache {
 public:
  static constexpr int kMaxPixelSize = 256;  // larger text is drawn scaled up from this size

  explicit TextCache(SDL_Renderer* renderer);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // The line at a font size of pixelSize (clamped to 1 .. kMaxPixelSize); nullptr for an empty
  // line or when there is no font (logged once).
  const CachedTexture* line(const std::string& text, int pixelSize, bool bold);
  // The width in pixels the line takes at that size (0 without a font). Remembered: wrapped
  // labels ask every frame.
  int width(const std::string& text, int pixelSize, bool bold);
  void endFrame() { lines_.endFrame(); }
  void clear() {
    lines_.clear();
    widths_.clear();
  }

 private:
  using Key = std::tuple<std::string, int, bool>;
  TTF_Font* font(bool bold);

  SDL_Renderer* renderer_;
  bool ttfReady_ = false;
  TTF_Font* fonts_[2] = {nullptr, nullptr};  // regular, bold
  bool fontTried_[2] = {false, false};
  TextureStore<Key> lines_;
  std::map<Key, int> widths_;
};

}  // namespace platform::sdl
