#include "platform/sdl/WindowLoop.h"

#include <SDL2/SDL.h>

#include "platform/HitTest.h"
#include "platform/sdl/ViewMapping.h"

namespace platform::sdl {

WindowLoop::WindowLoop(Stage& stage, GameWindow& window, const WindowOptions& options)
    : stage_(stage),
      window_(window),
      options_(options),
      renderer_(window.renderer(), stage.services().app.assetsDir),
      clock_(options.fixedDt),
      // A press held over a scene change must not click whatever the new scene puts there.
      sceneLoaded_(connect(stage.sceneLoaded, [this](const std::string&) { pointers_.cancelAll(); })) {}

int WindowLoop::run(const std::function<bool()>& perFrame) {
  while (true) {
    const std::uint64_t frameStart = SDL_GetPerformanceCounter();
    if (!pollEvents()) break;
    advance();
    drawFrame();
    if (perFrame && !perFrame()) break;
    pace(frameStart);
  }
  return 0;
}

bool WindowLoop::pollEvents() {
  SDL_Event e;
  while (!quit_ && SDL_PollEvent(&e)) handle(e);
  // A resized window or a turned phone: the scene lays itself out for the new shape before the
  // frame that shows it.
  stage_.setOutputSize(window_.outputSize());
  return !quit_;
}

std::optional<glm::vec2> WindowLoop::targetCentre(const std::string& binding) {
  if (!stage_.hasScene()) return std::nullopt;
  targets_.build(stage_.scene());
  for (const PointerTarget& t : targets_.targets()) {
    const std::string name = t.button ? t.button->binding() : t.toggle->handler;
    if (name != binding || !t.component()->isActiveAndEnabled()) continue;
    // Only where a press would land on it: not while it grows in from nothing or lies under another.
    const glm::vec2 centre = centreOf(t);
    if (!(hitTest(targets_, centre) == t)) continue;
    const glm::ivec2 out = window_.outputSize();
    return ViewMapping(stage_.scene().view, out.x, out.y).toPixels(centre);
  }
  return std::nullopt;
}

void WindowLoop::handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      quit_ = true;
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID) {
        onPointer(kMouse, window_.pointsToPixels({static_cast<float>(e.button.x), static_cast<float>(e.button.y)}),
                  e.type == SDL_MOUSEBUTTONDOWN);
      }
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP: {
      const glm::vec2 size(window_.outputSize());
      onPointer(static_cast<PointerInput::PointerId>(e.tfinger.fingerId), glm::vec2(e.tfinger.x, e.tfinger.y) * size,
                e.type == SDL_FINGERDOWN);
      break;
    }
    case SDL_KEYDOWN:
      if (!e.key.repeat) onKey(e.key.keysym.sym);
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) pointers_.cancelAll();
      break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      renderer_.clearCaches();  // the renderer lost its textures
      break;
    default:
      break;
  }
}

void WindowLoop::onPointer(PointerInput::PointerId pointer, glm::vec2 pixel, bool down) {
  if (!stage_.hasScene()) return;
  const glm::ivec2 out = window_.outputSize();
  const glm::vec2 world = ViewMapping(stage_.scene().view, out.x, out.y).toWorld(pixel);
  targets_.build(stage_.scene());
  if (down) {
    pointers_.press(pointer, world, targets_);
  } else {
    pointers_.release(pointer, world, targets_);
  }
}

void WindowLoop::onKey(SDL_Keycode key) {
  const std::string name = key == SDLK_AC_BACK ? "Escape" : SDL_GetKeyName(key);  // a phone's Back key
  if (!stage_.hasScene()) {
    quit_ = quit_ || name == "Escape";
    return;
  }
  quit_ = quit_ || options_.keys.press(name, stage_.scene()) == KeyBindings::Outcome::Quit;
}

void WindowLoop::drawFrame() {
  SDL_Renderer* r = window_.renderer();
  const glm::ivec2 out = window_.outputSize();
  if (stage_.hasScene()) {
    list_.build(stage_.scene());
    targets_.build(stage_.scene());
    pointers_.sync(targets_);
    renderer_.draw(stage_.scene(), list_, out.x, out.y);
  } else {
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
  }
  SDL_RenderPresent(r);
}

void WindowLoop::pace(std::uint64_t frameStart) const {
  // Hold the loop near 60 frames a second unless the caller asked for no vsync at all. Renderers
  // may report vsync without waiting (the software one does), so the frame's own time decides:
  // a present that waited for the display leaves nothing to wait for here.
  if (!options_.vsync) return;
  const double elapsed = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) /
                         static_cast<double>(SDL_GetPerformanceFrequency());
  const double left = 1.0 / 60.0 - elapsed;
  if (left > 0.001) SDL_Delay(static_cast<Uint32>(left * 1000.0));
}

}  // namespace platform::sdl
