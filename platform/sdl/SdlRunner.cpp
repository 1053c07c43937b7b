/*
 * Entry points that put a Stage on screen, into a PNG or next to an audio output. runWindowed()
 * checks the key names first, then either steps the stage for a screenshot or opens a window and
 * hands control to WindowLoop. Failures travel up as text and become exit status 1 in fail().
 */
#include "platform/sdl/SdlRunner.h"

#include <SDL2/SDL.h>

#include "platform/sdl/GameWindow.h"
#include "platform/sdl/MixerAudio.h"
#include "platform/sdl/OffscreenRenderer.h"
#include "platform/sdl/SilentAudio.h"
#include "platform/sdl/WindowLoop.h"
#include "platform/services/Log.h"

namespace platform::sdl {
namespace {

int fail(const std::string& message) {
  log::error(message);
  return 1;
}

// Refuses a key name SDL does not know, saying which one.
bool checkKeyNames(const KeyBindings::Table& table, std::string& error) {
  for (const auto& binding : table) {
    if (SDL_GetKeyFromName(binding.first.c_str()) == SDLK_UNKNOWN) {
      error = "unknown key name '" + binding.first +
              "' in the key bindings (SDL key names: \"Space\", \"Return\", \"Escape\", \"A\", ...)";
      return false;
    }
  }
  return true;
}

int takeScreenshot(Stage& stage, const WindowOptions& options, const std::function<bool()>& perFrame) {
  // Without a fixed step every frame uses the clock's first step, so no real time enters the run.
  const float dt = options.fixedDt > 0.0f ? options.fixedDt : FrameClock::kFirstStep;
  for (int i = 0; i < options.screenshotAfterFrames; ++i) {
    stage.frame(dt);
    // Stopping early ends the stepping only; the screenshot is still written.
    if (perFrame && !perFrame()) break;
  }
  std::string error;
  if (!renderToPng(stage, *options.screenshotPath, options.width, options.height, &error)) return fail(error);
  return 0;
}

}  // namespace

bool displayAvailable() {
  // SDL counts subsystem starts, so each quit below undoes just this one and leaves video running
  // if it already was.
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  if (!GameWindow::driverProblem().empty()) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
  }
  // A driver can start and still fail to open a window, so a hidden one is tried.
  SDL_Window* probe = SDL_CreateWindow("", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 1, 1, SDL_WINDOW_HIDDEN);
  const bool ok = probe != nullptr;
  if (probe) SDL_DestroyWindow(probe);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return ok;
}

int runWindowed(Stage& stage, const WindowOptions& options, std::function<bool()> perFrame) {
  std::string error;
  if (!checkKeyNames(options.keys.table, error)) return fail(error);
  if (options.screenshotPath) return takeScreenshot(stage, options, perFrame);
  std::unique_ptr<GameWindow> window =
      GameWindow::open(options.title, options.width, options.height, options.vsync, error);
  if (!window) return fail(error);
  WindowLoop loop(stage, *window, options);
  return loop.run(perFrame);
}

std::shared_ptr<AudioOutput> makeAudioOutput(const std::string& assetsDir) {
  std::string error;
  // Returning the unique_ptr moves its ownership into the shared_ptr.
  if (std::unique_ptr<MixerAudio> mixer = MixerAudio::open(assetsDir, error)) return mixer;
  log::info("Playing without sound (" + error + ")");
  return std::make_shared<SilentAudio>();
}

bool renderToPng(Stage& stage, const std::string& path, int width, int height, std::string* error) {
  auto failWith = [&](const std::string& message) {
    // error may be null; the caller then gets only false.
    if (error) *error = "cannot write the screenshot " + path + ": " + message;
    return false;
  };
  if (!stage.hasScene()) return failWith("the stage has no scene");
  OffscreenRenderer offscreen(width, height, stage.services().app.assetsDir);
  if (!offscreen.ok()) return failWith(offscreen.error());
  offscreen.render(stage);
  if (!offscreen.savePng(path)) return failWith(offscreen.error());
  return true;
}

}  // namespace platform::sdl
