/*
 * Starts SDL video, then creates the window and its renderer, and converts between window points
 * and output pixels. open builds the object piece by piece, and the destructor copes with one left
 * half built.
 */
#include "platform/sdl/GameWindow.h"

#include <algorithm>

#include <SDL2/SDL.h>

namespace platform::sdl {

std::string GameWindow::driverProblem() {
  const char* current = SDL_GetCurrentVideoDriver();
  const std::string driver = current ? current : "";
  const char* hint = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  const std::string requested = hint ? hint : "";
  // A substring test, so a requested list such as "x11,dummy" also counts as asking for dummy.
  // Before video starts the driver name is empty and no problem is reported.
  if ((driver == "offscreen" || driver == "dummy") && requested.find(driver) == std::string::npos) {
    return "no display to open a window on (SDL could only offer its '" + driver + "' driver)";
  }
  return {};
}

std::unique_ptr<GameWindow> GameWindow::open(const std::string& title, int width, int height, bool vsync,
                                             std::string& error) {
  // Touches arrive as finger events; mouse events made up from them would press twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return nullptr;
  }
  // From here each early return runs the destructor, which pairs the SDL_InitSubSystem above; a
  // failed start must return before this object exists.
  std::unique_ptr<GameWindow> w(new GameWindow());
  if (error = driverProblem(); !error.empty()) return nullptr;
  w->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                std::max(width, 1), std::max(height, 1),
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!w->window_) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return nullptr;
  }
  const Uint32 sync = vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
  w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_ACCELERATED | sync);
  if (!w->renderer_) w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE | sync);
  if (!w->renderer_) {
    error = std::string("cannot draw in the window: ") + SDL_GetError();
    return nullptr;
  }
  return w;
}

GameWindow::~GameWindow() {
  // The renderer draws into the window, so it goes first.
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 GameWindow::outputSize() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return {w, h};
}

glm::vec2 GameWindow::pointsToPixels(glm::vec2 points) const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  const glm::ivec2 out = outputSize();
  // With 800 points across 1600 pixels, x = 100 becomes 200. A window size of 0 returns the point
  // unscaled, which avoids dividing by zero.
  return {w > 0 ? points.x * static_cast<float>(out.x) / static_cast<float>(w) : points.x,
          h > 0 ? points.y * static_cast<float>(out.y) / static_cast<float>(h) : points.y};
}

}  // namespace platform::sdl
