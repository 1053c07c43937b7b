#include "platform/web/BrowserLoop.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <emscripten.h>
#include <fmt/format.h>

#include "platform/sdl/GameWindow.h"
#include "platform/sdl/WindowLoop.h"
#include "platform/services/Log.h"

namespace platform::web {
namespace {

// A fast-forwarded animation frame stops stepping after this long, leaving the browser time
// to draw and to take input.
constexpr double kFastForwardBudgetMs = 10.0;
constexpr int kTimedPasses = 120;

class BrowserLoop {
 public:
  BrowserLoop(std::unique_ptr<sdl::GameWindow> window, Stage& stage, BrowserOptions options,
              std::function<bool()> perFrame)
      : window_(std::move(window)),
        options_(std::move(options)),
        loop_(stage, *window_, options_.window),
        perFrame_(std::move(perFrame)) {}

  void pass() {
    if (ended_ || hidden_) return;
    const double start = emscripten_get_now();
    if (!loop_.pollEvents()) return end();
    bool goOn = true;
    do {
      loop_.advance();
      goOn = !perFrame_ || perFrame_();
    } while (goOn && options_.fastForward && emscripten_get_now() - start < kFastForwardBudgetMs);
    loop_.drawFrame();
    timed(emscripten_get_now() - start);
    if (!goOn) end();
  }

  void hidden() {
    if (hidden_) return;
    hidden_ = true;
    if (options_.onHidden) options_.onHidden();
  }
  void shown() {
    if (!hidden_) return;
    hidden_ = false;
    loop_.restartClock();
  }
  std::optional<glm::vec2> targetCentre(const std::string& binding) { return loop_.targetCentre(binding); }
  // The mean time of a pass (events, stage frames, drawing) over the last kTimedPasses, in ms.
  double meanPassMs() const { return timedCount_ > 0 ? timedTotal_ / timedCount_ : 0.0; }

 private:
  void end() {
    ended_ = true;
    emscripten_cancel_main_loop();
    if (options_.onEnd) options_.onEnd();
  }
  void timed(double ms) {
    if (timedCount_ == kTimedPasses) {
      timedTotal_ = 0.0;
      timedCount_ = 0;
    }
    timedTotal_ += ms;
    ++timedCount_;
  }

  std::unique_ptr<sdl::GameWindow> window_;
  BrowserOptions options_;
  sdl::WindowLoop loop_;
  std::function<bool()> perFrame_;
  bool ended_ = false;
  bool hidden_ = false;
  double timedTotal_ = 0.0;
  int timedCount_ = 0;
};

// The page's one game.
BrowserLoop* running = nullptr;

}  // namespace

int runInBrowser(Stage& stage, BrowserOptions options, std::function<bool()> perFrame) {
  std::string error;
  std::unique_ptr<sdl::GameWindow> window =
      sdl::GameWindow::open(options.window.title, options.window.width, options.window.height, true, error);
  if (!window) {
    log::error(error);
    return 1;
  }
  // A page has nothing to quit to.
  options.window.keys.escapeQuits = [](std::string_view) { return false; };
  running = new BrowserLoop(std::move(window), stage, std::move(options), std::move(perFrame));
  emscripten_set_main_loop([] { running->pass(); }, 0, false);
  return 0;
}

}  // namespace platform::web

// What the page's glue calls.
extern "C" {

EMSCRIPTEN_KEEPALIVE void velmora_page_hidden() {
  if (platform::web::running) platform::web::running->hidden();
}

EMSCRIPTEN_KEEPALIVE void velmora_page_shown() {
  if (platform::web::running) platform::web::running->shown();
}

// {"x":..,"y":..}: the centre of the button or toggle bound to `binding` in canvas pixels, or
// null when none is drawn. The text lives until the next call.
EMSCRIPTEN_KEEPALIVE const char* velmora_target_centre(const char* binding) {
  static std::string answer;
  std::optional<glm::vec2> c;
  if (platform::web::running) c = platform::web::running->targetCentre(binding);
  answer = c ? fmt::format("{{\"x\":{},\"y\":{}}}", c->x, c->y) : "null";
  return answer.c_str();
}

EMSCRIPTEN_KEEPALIVE double velmora_frame_ms() {
  return platform::web::running ? platform::web::running->meanPassMs() : 0.0;
}

}
