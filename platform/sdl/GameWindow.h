#pragma once
// A resizable, high-DPI window with its renderer (accelerated when the machine has one, else
// software). Owns the video subsystem while it exists.
#include <memory>
#include <string>

#include <SDL2/SDL_render.h>
#include <SDL2/SDL_video.h>
#include <glm/glm.hpp>

namespace platform::sdl {

class GameWindow {
 public:
  // With the video subsystem started: why its driver cannot show a window to anyone, or empty.
  // SDL falls back to drivers that draw nowhere when there is no display; those count only when
  // asked for by name (SDL_VIDEODRIVER=offscreen for tests and screenshots).
  static std::string driverProblem();
  // nullptr with the reason in error when no window can be opened.
  static std::unique_ptr<GameWindow> open(const std::string& title, int width, int height, bool vsync,
                                          std::string& error);
  ~GameWindow();
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  SDL_Renderer* renderer() const { return renderer_; }
  SDL_Window* window() const { return window_; }
  // The drawable size in pixels (larger than the window's size in points on high-DPI screens).
  glm::ivec2 outputSize() const;
  // A position in window points (mouse events) in output pixels.
  glm::vec2 pointsToPixels(glm::vec2 points) const;
  // Whether presenting waits for the display's refresh.

 private:
  GameWindow() = default;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

}  // namespace platform::sdl
