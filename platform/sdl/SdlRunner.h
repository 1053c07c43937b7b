#pragma once
// The game in a real window on SDL2: drawing, input, sound and frame pacing around a Stage.
// Nothing above this folder knows SDL exists; these functions are all it sees.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/KeyBindings.h"
#include "platform/Stage.h"
#include "platform/services/AudioOutput.h"

namespace platform::sdl {

struct WindowOptions {
  std::string title = "Velmora";
  int width = 1280, height = 720;  // initial window size in pixels
  bool vsync = true;
  // Steps screenshotAfterFrames frames, renders one more offscreen at width×height, writes the
  // PNG and returns; no window opens, so it works without a display.
  std::optional<std::string> screenshotPath;
  int screenshotAfterFrames = 1;
  float fixedDt = 0.0f;  // 0: the real clock (clamped to 0.1 s a frame); else this step per frame
  // Key bindings by SDL key name (e.g. {"Space", {"CLICK_Spin"}}); Escape that fires none ends
  // the loop where the bindings say so.
  KeyBindings keys;
};

// Whether a video driver can open a window here (false: tell the user to use --headless).
bool displayAvailable();

// Runs the stage in a window until it is closed, Escape quits or perFrame (called after every
// frame) returns false. Returns the exit status: 0, or 1 with a logged message when there is no
// display, a key binding names an unknown key or the screenshot cannot be written.
int runWindowed(Stage& stage, const WindowOptions& options, std::function<bool()> perFrame = {});

// SDL_mixer output for clips under assetsDir; a silent output (with one log line) when the
// machine has no audio device.
std::shared_ptr<AudioOutput> makeAudioOutput(const std::string& assetsDir);

// Draws the current scene of the stage once with the software renderer at width×height pixels
// and writes it as PNG. Needs no display. On failure returns false and says why in *error.
bool renderToPng(Stage& stage, const std::string& path, int width, int height,
                 std::string* error = nullptr);

}  // namespace platform::sdl
