#pragma once
// Draws scenes into memory with SDL's software renderer: no window and no display needed.
// Screenshots, tests and the benchmark use it.
#include <memory>
#include <string>

#include <SDL2/SDL_render.h>
#include <SDL2/SDL_surface.h>

#include "platform/Stage.h"
#include "platform/sdl/DrawList.h"
#include "platform/sdl/SceneRenderer.h"

namespace platform::sdl {

class OffscreenRenderer {
 public:
  // A surface of width×height pixels; check ok() (error() says what failed).
  OffscreenRenderer(int width, int height, std::string assetsDir);
  ~OffscreenRenderer();
  OffscreenRenderer(const OffscreenRenderer&) = delete;
  OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

  bool ok() const { return scene_ != nullptr; }
  const std::string& error() const { return error_; }
  int width() const { return width_; }
  int height() const { return height_; }

  // Draws the current scene of the stage, laid out for this size.
  void render(Stage& stage);
  // The colour at a pixel of the last render.
  SDL_Color pixel(int x, int y) const;
  // Writes the last render as PNG; false with error() set on failure.
  bool savePng(const std::string& path);

 private:
  int width_, height_;
  std::string error_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SceneRenderer> scene_;
  DrawList list_;
};

}  // namespace platform::sdl
