#pragma once
// The frame loop of a window: events (pointer presses, key bindings, quitting), one stage frame
// on the frame clock, drawing, presenting, and pacing when the display does not.
#include <functional>

#include <SDL2/SDL_events.h>

#include "platform/Event.h"
#include "platform/PointerInput.h"
#include "platform/PointerTargets.h"
#include "platform/Stage.h"
#include "platform/sdl/DrawList.h"
#include "platform/sdl/FrameClock.h"
#include "platform/sdl/GameWindow.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/SdlRunner.h"

namespace platform::sdl {

class WindowLoop {
 public:
  WindowLoop(Stage& stage, GameWindow& window, const WindowOptions& options);

  // Runs until the window closes, Escape quits or perFrame returns false; returns 0.
  int run(const std::function<bool()>& perFrame);

 private:
  static constexpr PointerInput::PointerId kMouse = -1;
  void handle(const SDL_Event& e);
  void onPointer(PointerInput::PointerId pointer, glm::vec2 pixel, bool down);
  void onKey(SDL_Keycode key);
  void drawFrame();
  void pace(std::uint64_t frameStart) const;

  Stage& stage_;
  GameWindow& window_;
  const WindowOptions& options_;
  SceneRenderer renderer_;
  DrawList list_;
  PointerTargets targets_;
  PointerInput pointers_;
  FrameClock clock_;
  ScopedConnection sceneLoaded_;
  bool quit_ = false;
};

}  // namespace platform::sdl
