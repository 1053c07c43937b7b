#pragma once
// The frame loop of a window: events (pointer presses, key bindings, quitting), one stage frame
// on the frame clock, drawing, presenting, and pacing when the display does not.
#include <functional>
#include <optional>
#include <string>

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

  // The parts of one pass, for a host that owns the loop (the browser calls back per frame):
  // handles the pending events and the window's size, false once the loop should end; advances
  // the stage one frame; draws and presents the stage as it stands.
  bool pollEvents();
  void advance() { stage_.frame(clock_.next()); }
  void drawFrame();
  // After a pause (a hidden page): the next frame is a first step, not the whole pause.
  void restartClock() { clock_.restart(); }
  // The centre of the button or toggle bound to `binding` in output pixels, when a press there
  // would land on it.
  std::optional<glm::vec2> targetCentre(const std::string& binding);

 private:
  static constexpr PointerInput::PointerId kMouse = -1;
  void handle(const SDL_Event& e);
  void onPointer(PointerInput::PointerId pointer, glm::vec2 pixel, bool down);
  void onKey(SDL_Keycode key);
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
