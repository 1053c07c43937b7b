#pragma once
// Textures of the sprite files under the assets folder. An SVG is rasterised at the pixel size it
// is shown at, so it is sharp at any window size. A size that an animation is changing asks for
// a stepped raster instead, rounded up to steps of about 9 %, so that the sprite is not
// rasterised afresh every frame (drawing a slightly larger raster smaller stays sharp). PNG
// files are loaded once at their own size. Textures not used for a while are let go.
#include <map>
#include <set>
#include <string>
#include <tuple>

#include "platform/sdl/TextureStore.h"

struct SDL_Surface;

namespace platform::sdl {

class SpriteCache {
 public:
  SpriteCache(SDL_Renderer* renderer, std::string assetsDir);
  SpriteCache(const SpriteCache&) = delete;
  SpriteCache& operator=(const SpriteCache&) = delete;

  // The texture of the file to draw at width×height pixels: of exactly that size, or stepped
  // when not exact. nullptr when the file cannot be read or decoded (logged once per file).
  const CachedTexture* get(const std::string& file, int width, int height, bool exact = true);
  // Counts a frame and lets go of textures unused for the last few seconds.
  void endFrame() { textures_.endFrame(); }
  void clear() { textures_.clear(); }
  std::size_t size() const { return textures_.size(); }

  // The stepped raster size for a sprite shown `pixels` wide: at least `pixels`, within ~9 %.
  static int steppedSize(int pixels);

 private:
  using Key = std::tuple<std::string, int, int>;  // file and raster size (0, 0: as loaded)
  SDL_Surface* rasterise(const std::string& file, int width, int height);
  SDL_Surface* loadFile(const std::string& file);
  const std::string* svgSource(const std::string& file);
  void reportOnce(const std::string& file, const std::string& problem);

  SDL_Renderer* renderer_;
  int maxRaster_;
  std::string assetsDir_;
  TextureStore<Key> textures_;
  std::map<std::string, std::string, std::less<>> svgSources_;
  std::set<std::string, std::less<>> broken_;
};

}  // namespace platform::sdl
