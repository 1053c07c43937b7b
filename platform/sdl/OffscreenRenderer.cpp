/*
 * Draws a stage's current scene into a surface in memory, from which single pixels can be read or
 * a PNG written. The constructor builds surface, renderer and scene renderer in that order, each
 * on the one before; a failed step leaves a message in error_ and scene_ null, which is what ok()
 * tests. Call render() before pixel() or savePng(), since both read whatever the surface holds.
 */
#include "platform/sdl/OffscreenRenderer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

namespace platform::sdl {

OffscreenRenderer::OffscreenRenderer(int width, int height, std::string assetsDir)
    : width_(width), height_(height) {
  if (width <= 0 || height <= 0) {
    error_ = "the image size must be positive, not " + std::to_string(width) + "x" + std::to_string(height);
    return;
  }
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (!renderer_) {
    error_ = std::string("cannot make an offscreen renderer: ") + SDL_GetError();
    return;
  }
  scene_ = std::make_unique<SceneRenderer>(renderer_, std::move(assetsDir));
}

OffscreenRenderer::~OffscreenRenderer() {
  scene_.reset();  // its textures belong to the renderer
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

void OffscreenRenderer::render(Stage& stage) {
  if (!ok() || !stage.hasScene()) return;
  // Comes before the draw list is built, so the list sees the scene at this output size.
  stage.setOutputSize({width_, height_});
  const Scene& scene = stage.scene();
  list_.build(scene);
  scene_->draw(scene, list_, width_, height_);
  SDL_RenderPresent(renderer_);
}

SDL_Color OffscreenRenderer::pixel(int x, int y) const {
  if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
  // Rows lie pitch bytes apart, which may be more than width * 4.
  const auto* row = static_cast<const Uint8*>(surface_->pixels) + static_cast<std::ptrdiff_t>(y) * surface_->pitch;
  Uint32 value;
  SDL_memcpy(&value, row + static_cast<std::ptrdiff_t>(x) * 4, sizeof value);
  SDL_Color c;
  SDL_GetRGBA(value, surface_->format, &c.r, &c.g, &c.b, &c.a);
  return c;
}

bool OffscreenRenderer::savePng(const std::string& path) {
  if (!ok()) return false;
  if (IMG_SavePNG(surface_, path.c_str()) != 0) {
    error_ = "cannot write " + path + ": " + IMG_GetError();
    return false;
  }
  return true;
}

}  // namespace platform::sdl
