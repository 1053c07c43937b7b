/*
 * Runs the SDL window loop and the screenshot path against the fixture's stage and checks exit
 * status, frame count, clicks and written pixels. Input is simulated: a callback passed to
 * runWindowed() runs once a frame, pushes SDL events for the loop to pick up, and ends the run by
 * returning false. The video driver comes from process-wide environment variables, so a test that
 * needs another driver has to change them before it calls the runner.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "platform/Button.h"
#include "platform/Placement.h"
#include "platform/SpriteRenderer.h"
#include "platform/sdl/SdlRunner.h"
#include "platform/services/Log.h"
#include "tests/platform/sdl/RenderFixture.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

class RunnerTest : public sdltest::RenderFixture {
 protected:
  // Runs for every test, since GoogleTest builds a new fixture each time, and overwrites whatever
  // driver an earlier test left set.
  RunnerTest() { setenv("SDL_VIDEODRIVER", "offscreen", 1); }
  // Most tests write no picture; removing a file that does not exist is not an error.
  ~RunnerTest() override { fs::remove(shot); }

  // A 4×2 button at (-4, 0) that counts its clicks.
  Button& spinButton() {
    // Goes into the current scene, so it has to be called again after freshScene(). The handler
    // name is what the key tables bind to, and a bound key counts in clicks just as a mouse press
    // does.
    GameObject& o = object("Spin", {-4, 0});
    auto& b = o.addComponent<Button>();
    b.size = {4, 2};
    b.handler = "CLICK_Spin";
    b.onClick = [this] { ++clicks; };
    return b;
  }
  static void push(Uint32 type, int x = 0, int y = 0, SDL_Keycode key = SDLK_UNKNOWN) {
    // SDL_Event is a union, so only the part that matches the type is filled in. SDL copies the
    // event into its queue, so a local is enough.
    SDL_Event e{};
    e.type = type;
    if (type == SDL_KEYDOWN) {
      e.key.keysym.sym = key;
    } else {
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = x;
      e.button.y = y;
    }
    SDL_PushEvent(&e);
  }

  int clicks = 0;
  // The process id keeps test processes running side by side from sharing a file.
  const fs::path shot = fs::temp_directory_path() / ("velmora-shot-" + std::to_string(::getpid()) + ".png");
};

TEST_F(RunnerTest, AScreenshotStepsTheFramesAndWritesThePictureWithoutAWindow) {
  setenv("SDL_VIDEODRIVER", "no-such-driver", 1);  // no display at all
  auto& r = object("Marker", {2, 1}).addComponent<SpriteRenderer>();
  r.sprite = makeSprite("", {2, 2}, {1, 0, 0, 1});
  sdl::WindowOptions options;
  options.width = 320;
  options.height = 180;
  options.screenshotPath = shot.string();
  options.screenshotAfterFrames = 3;
  options.fixedDt = 0.5f;
  ASSERT_EQ(sdl::runWindowed(stage, options), 0);
  EXPECT_EQ(stage.frameCount(), 3u);
  // Three frames of 0.5 seconds.
  EXPECT_DOUBLE_EQ(stage.time(), 1.5);

  SDL_Surface* png = IMG_Load(shot.c_str());
  ASSERT_NE(png, nullptr) << IMG_GetError();
  EXPECT_EQ(png->w, 320);
  EXPECT_EQ(png->h, 180);
  // RGBA32 means the bytes lie in the order R, G, B, A on any machine, which the indexing below
  // relies on.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_RGBA32, 0);
  // At 20 pixels a unit, x = (2 + 8)·20 = 200 and y = (4.5 - 1)·20 = 70. Rows are stepped by pitch
  // because they may be padded.
  const auto* px = static_cast<const Uint8*>(rgba->pixels) + 70 * rgba->pitch + 200 * 4;  // world (2, 1)
  EXPECT_TRUE(sdltest::colorNear({px[0], px[1], px[2], px[3]}, {255, 0, 0}));
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(png);
}

TEST_F(RunnerTest, FailuresAreReportedAsAnExitStatus) {
  log::Capture capture;
  sdl::WindowOptions options;
  // A name that matches no key has to stop the run before its first frame, and the log has to
  // quote it.
  options.keys.table = {{"Spcae", {"CLICK_Spin"}}};
  EXPECT_EQ(sdl::runWindowed(stage, options), 1);
  EXPECT_TRUE(capture.contains("'Spcae'"));
  EXPECT_EQ(stage.frameCount(), 0u);

  std::string error;
  EXPECT_FALSE(sdl::renderToPng(stage, "/no/such/folder/shot.png", 64, 36, &error));
  EXPECT_NE(error.find("/no/such/folder/shot.png"), std::string::npos) << error;
  EXPECT_FALSE(sdl::renderToPng(stage, shot.string(), 0, 36, &error));
  EXPECT_NE(error.find("positive"), std::string::npos) << error;
}

TEST_F(RunnerTest, TheWindowDeliversClicksAndBoundKeysToButtons) {
  spinButton();
  sdl::WindowOptions options;
  options.width = 320;  // 20 pixels a unit: the button spans x 40 .. 120, y 70 .. 110
  options.height = 180;
  options.fixedDt = 0.25f;
  options.keys.table = {{"Space", {"CLICK_Spin"}}};
  int frame = 0;
  const int status = sdl::runWindowed(stage, options, [&] {
    ++frame;
    if (frame == 1) {
      push(SDL_MOUSEBUTTONDOWN, 60, 80);
      push(SDL_MOUSEBUTTONUP, 100, 100);  // still on the button
    } else if (frame == 2) {
      push(SDL_MOUSEBUTTONDOWN, 60, 80);
      push(SDL_MOUSEBUTTONUP, 200, 80);  // dragged off: no click
    } else if (frame == 3) {
      push(SDL_KEYDOWN, 0, 0, SDLK_SPACE);
    }
    // False on the fifth call ends the loop, and that frame still counts. The key pushed in frame
    // 3 has time to be handled before then.
    return frame < 5;
  });
  EXPECT_EQ(status, 0);
  // One click from the press in frame 1 and one from the Space key; the drag in frame 2 adds none.
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(stage.frameCount(), 5u);
  EXPECT_DOUBLE_EQ(stage.time(), 1.25) << "the fixed step";
}

// The one window the runner opened (window ids count up across tests).
SDL_Window* openWindow() {
  // SDL returns null for an id without a window, so the scan passes over those of windows already
  // closed.
  for (Uint32 id = 1; id < 1000; ++id) {
    if (SDL_Window* w = SDL_GetWindowFromID(id)) return w;
  }
  return nullptr;
}

TEST_F(RunnerTest, AWindowResizedTallerThanWideLaysTheSceneOutForPortraitAndPressesFollow) {
  scene().view.portrait = ViewArea{{0.0f, 0.0f}, {9.0f, 16.0f}};
  Button& spin = spinButton();
  placeInPortrait(spin.gameObject(), Pose({0.0f, -5.0f}));
  sdl::WindowOptions options;
  options.width = 320;
  options.height = 180;
  options.fixedDt = 0.25f;
  std::vector<Orientation> turns;
  // Declared after turns, so the connection is dropped before the vector it writes to.
  ScopedConnection watch = connect(stage.orientationChanged, [&](Orientation o) { turns.push_back(o); });
  int frame = 0;
  const int status = sdl::runWindowed(stage, options, [&] {
    ++frame;
    if (frame == 1) {
      SDL_Window* window = openWindow();
      EXPECT_NE(window, nullptr);
      // The new size reaches the stage through the loop's own event handling, so the layout is
      // checked two frames later.
      if (window) SDL_SetWindowSize(window, 180, 320);  // 20 pixels a unit, the view 9 x 16
    } else if (frame == 3) {
      EXPECT_EQ(stage.orientation(), Orientation::Portrait);
      EXPECT_EQ(glm::vec2(spin.transform().localPosition), glm::vec2(0.0f, -5.0f));
      // The centre of the moved button: x = (0 + 4.5)·20 = 90 and y = (8 + 5)·20 = 260.
      push(SDL_MOUSEBUTTONDOWN, 90, 260);  // the button's portrait place: x 50 .. 130, y 240 .. 280
      push(SDL_MOUSEBUTTONUP, 90, 260);
    }
    return frame < 5;
  });
  EXPECT_EQ(status, 0);
  // Exactly one change, so later frames at the same size do not announce it again.
  EXPECT_EQ(turns, std::vector<Orientation>{Orientation::Portrait});
  EXPECT_EQ(clicks, 1) << "a press lands on the button where the portrait layout put it";
}

TEST_F(RunnerTest, EscapeQuitsUnlessABindingTakesIt) {
  struct Case {
    bool bindEscape;
    bool escapeQuits;
    bool quits;
  };
  // Escape ends the run only when it is unbound and escapeQuits agrees. A binding wins even if
  // escapeQuits would return true.
  for (const Case c : {Case{false, true, true}, Case{true, true, false}, Case{false, false, false}}) {
    SCOPED_TRACE(std::to_string(c.bindEscape) + std::to_string(c.escapeQuits));
    freshScene();
    clicks = 0;
    spinButton();
    sdl::WindowOptions options;
    options.fixedDt = 0.25f;
    options.keys.escapeQuits = [&c](std::string_view) { return c.escapeQuits; };
    if (c.bindEscape) options.keys.table = {{"Escape", {"CLICK_Spin"}}};
    int frames = 0;
    ASSERT_EQ(sdl::runWindowed(stage, options, [&] {
      if (++frames == 2) push(SDL_KEYDOWN, 0, 0, SDLK_ESCAPE);
      return frames < 10;
    }), 0);
    // Escape is pushed in the second callback; quitting means that a third never comes.
    EXPECT_EQ(frames, c.quits ? 2 : 10);
    EXPECT_EQ(clicks, c.bindEscape ? 1 : 0);
  }
}

TEST_F(RunnerTest, DisplayIsAvailableOnlyWhereAWindowCanOpen) {
  EXPECT_TRUE(sdl::displayAvailable()) << "the offscreen driver, asked for, opens windows";
  setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
  EXPECT_FALSE(sdl::displayAvailable());
}

TEST_F(RunnerTest, WithoutADisplayTheWindowRefusesToRunInvisibly) {
  // SDL falls back to its offscreen driver when nothing else works; unasked, that is no display.
  const char* display = std::getenv("DISPLAY");
  // Copied, because the pointer from getenv() may not survive the changes to the environment
  // below.
  const std::string savedDisplay = display ? display : "";
  unsetenv("SDL_VIDEODRIVER");
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  log::Capture capture;
  const bool available = sdl::displayAvailable();
  // Called only without a display; otherwise a real window would open and nothing here would end
  // its loop.
  const int status = available ? 0 : sdl::runWindowed(stage, sdl::WindowOptions{});
  // Restored before the skip, which returns from the test at once.
  if (display) setenv("DISPLAY", savedDisplay.c_str(), 1);
  if (available) GTEST_SKIP() << "this machine has a display without X or Wayland";
  EXPECT_EQ(status, 1);
  EXPECT_TRUE(capture.contains("no display")) << "the loop never started";
  EXPECT_EQ(stage.frameCount(), 0u);
}

}  // namespace
