/*
 * Turns sprite files into textures and remembers the results. get() works out a key from the file
 * and raster size and answers from the store when it can; otherwise it decodes to a surface,
 * uploads that and stores the texture. SVG text is kept in memory apart from the textures, so a
 * new size, or a redraw after clear(), needs no disk read. A file that fails once is remembered as
 * broken and is not tried again during the cache's life.
 */
#include "platform/sdl/SpriteCache.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "platform/services/Log.h"

namespace platform::sdl {
namespace {

constexpr int kMaxRaster = 4096;           // larger rasters cost more than they show

bool isSvg(const std::string& file) {
  if (file.size() < 4) return false;
  std::string ext = file.substr(file.size() - 4);
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  return ext == ".svg";
}

}  // namespace

SpriteCache::SpriteCache(SDL_Renderer* renderer, std::string assetsDir)
    : renderer_(renderer), maxRaster_(kMaxRaster), assetsDir_(std::move(assetsDir)) {
  SDL_RendererInfo info;
  // A limit of 0 means the renderer states none, so the cap stays at kMaxRaster.
  if (SDL_GetRendererInfo(renderer_, &info) == 0) {
    if (info.max_texture_width > 0) maxRaster_ = std::min(maxRaster_, info.max_texture_width);
    if (info.max_texture_height > 0) maxRaster_ = std::min(maxRaster_, info.max_texture_height);
  }
}

int SpriteCache::steppedSize(int pixels) {
  constexpr int kExactUpTo = 32;     // small rasters are cheap: no steps
  constexpr double kStepsPerOctave = 8.0;
  if (pixels <= kExactUpTo) return std::max(pixels, 1);
  // Sizes above 32 climb eight steps per doubling. For 100 pixels, 8 * log2(100 / 32) is about
  // 13.2, rounded up to step 14, and 32 * 2^(14/8) is about 107.6, giving 108. The small
  // subtractions absorb floating-point error, so that 64, which lies exactly on step 8, stays 64
  // instead of moving up.
  const double step = std::ceil(kStepsPerOctave * std::log2(pixels / double{kExactUpTo}) - 1e-9);
  const int size = static_cast<int>(std::ceil(kExactUpTo * std::exp2(step / kStepsPerOctave) - 1e-6));
  return std::max(size, pixels);
}

const CachedTexture* SpriteCache::get(const std::string& file, int width, int height, bool exact) {
  if (broken_.contains(file)) return nullptr;
  const bool svg = isSvg(file);
  // The cap comes after the stepping, because a step can round up past maxRaster_.
  auto size = [&](int px) { return std::clamp(exact ? px : steppedSize(px), 1, maxRaster_); };
  // Files other than SVG share one entry under 0, 0, whatever size is asked for.
  const Key key = svg ? Key{file, size(width), size(height)} : Key{file, 0, 0};
  if (const CachedTexture* found = textures_.find(key)) return found;
  SDL_Surface* surface = svg ? rasterise(file, std::get<1>(key), std::get<2>(key)) : loadFile(file);
  if (!surface) {
    reportOnce(file, IMG_GetError());
    return nullptr;
  }
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
  // The surface's size is read here because the surface is freed next; the texture has its own
  // copy of the pixels.
  const CachedTexture made{texture, surface->w, surface->h};
  SDL_FreeSurface(surface);
  if (!texture) {
    reportOnce(file, std::string("cannot make a texture: ") + SDL_GetError());
    return nullptr;
  }
  return textures_.insert(key, made);
}

SDL_Surface* SpriteCache::rasterise(const std::string& file, int width, int height) {
  const std::string* source = svgSource(file);
  if (!source) return nullptr;
  auto load = [&](int w, int h) {
    // The stream reads the string's bytes in place, and the SVG loader leaves it open, so it is
    // closed here after each load.
    SDL_RWops* rw = SDL_RWFromConstMem(source->data(), static_cast<int>(source->size()));
    SDL_Surface* s = rw ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr;
    if (rw) SDL_RWclose(rw);
    return s;
  };
  SDL_Surface* s = load(width, height);
  // Returning empty surfaces here also keeps the divisions below from dividing by zero.
  if (!s || s->w <= 0 || s->h <= 0) return s;
  // SDL_image keeps the drawing's aspect and fits it inside the box. When the sprite is shown
  // at another aspect, rasterise so the short side fills too, and let drawing squeeze it.
  const bool widthShort = s->w < width - 1;
  const bool heightShort = s->h < height - 1;
  if (!widthShort && !heightShort) return s;
  // The length the other side reaches once the short one fills. A square drawing in a 200×100 box
  // first comes out 100×100; the width is short, so grown is 100 * 200 / 100 = 200, and load(200,
  // 0) lets the height follow the aspect, giving 200×200. If grown exceeds the cap, the smaller
  // raster is kept.
  const double grown = widthShort ? static_cast<double>(s->h) * width / s->w : static_cast<double>(s->w) * height / s->h;
  if (grown > maxRaster_) return s;
  SDL_FreeSurface(s);
  return widthShort ? load(width, 0) : load(0, height);
}

SDL_Surface* SpriteCache::loadFile(const std::string& file) {
  return IMG_Load((assetsDir_ + "/" + file).c_str());
}

const std::string* SpriteCache::svgSource(const std::string& file) {
  if (auto it = svgSources_.find(file); it != svgSources_.end()) return &it->second;
  std::ifstream in(assetsDir_ + "/" + file, std::ios::binary);
  if (!in) {
    IMG_SetError("cannot read %s/%s", assetsDir_.c_str(), file.c_str());
    return nullptr;
  }
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Map entries do not move when others are added, so the returned pointer stays valid.
  return &svgSources_.emplace(file, std::move(bytes)).first->second;
}

void SpriteCache::reportOnce(const std::string& file, const std::string& problem) {
  broken_.insert(file);
  log::error("Sprite '" + file + "' cannot be drawn (" + problem + "); drawing its flat colour instead");
}

}  // namespace platform::sdl
