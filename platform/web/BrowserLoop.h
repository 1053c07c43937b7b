#pragma once
// The game in a browser page. The window is the page's canvas, and the browser calls one pass
// of the window loop per animation frame: a loop of our own would never give the page back.
// The page's glue (page/velmora-page.js) tells the loop when the page is hidden or shown and
// asks where a button is drawn (for the browser tests' taps).
#include <functional>

#include "platform/Stage.h"
#include "platform/sdl/SdlRunner.h"

namespace platform::web {

struct BrowserOptions {
  sdl::WindowOptions window;
  // With window.fixedDt set: as many fixed steps per animation frame as fit in a few
  // milliseconds, so a scripted run plays faster than real time and stays the same run.
  bool fastForward = false;
  // The page was hidden (another tab, the phone locked, the page closing): the loop pauses and
  // this runs, e.g. to make the preferences durable.
  std::function<void()> onHidden;
  // The loop ended (perFrame returned false).
  std::function<void()> onEnd;
};

// Opens the canvas and starts the loop, then returns; the stage must outlive the page. perFrame
// runs after every stage frame; false ends the loop. Returns 1 (with a logged message) when the
// canvas cannot be drawn on, else 0.
int runInBrowser(Stage& stage, BrowserOptions options, std::function<bool()> perFrame);

}  // namespace platform::web
