/*
 * Drives the stage from splash to game without a player. The caller asks beforeFrame ahead of a
 * frame; it looks at the current scene, presses what is due and answers false once finish has run.
 * The sceneLoaded listener notes when a scene began, and the waits on the title and game screens
 * are measured from that moment.
 */
#include "app/DemoRun.h"

#include <fmt/format.h>

#include "app/SceneQuery.h"
#include "app/StateDump.h"
#include "app/scenes/SceneNames.h"

namespace velmora {
namespace {
// The title fades in for a second before the demo presses Play; a box spins in for half a second.
constexpr double kTitleWait = 1.5;
constexpr double kBoxWait = 0.8;
}  // namespace

DemoRun::DemoRun(platform::Stage& stage, std::ostream& out)
    : stage_(stage), out_(out), sceneLoaded_(platform::connect(stage.sceneLoaded, [this](const std::string& name) {
        sceneStart_ = stage_.time();
        out_ << fmt::format("scene \"{}\" at {:.2f} s", name, sceneStart_) << std::endl;
      })) {}

void DemoRun::press(const char* binding, const char* what) {
  if (platform::Button* b = query::button(stage_.scene(), binding); b && b->click()) {
    out_ << fmt::format("tap {} at {:.2f} s", what, stage_.time()) << std::endl;
  }
}

void DemoRun::finish(int code) {
  done_ = true;
  exitCode_ = code;
  nlohmann::json state = StateDump::capture(stage_);
  nlohmann::json summary = {{"scene", state["scene"]}, {"time", state["time"]},
                            {"machine", state["machine"]}, {"prefs", state["prefs"]}};
  out_ << "summary " << summary.dump() << std::endl;
  if (code != 0) out_ << fmt::format("the demo did not reach the game within {:.0f} s", kTimeLimit) << std::endl;
}

bool DemoRun::beforeFrame() {
  if (done_) return false;
  if (!stage_.hasScene()) {
    finish(1);
    return false;
  }
  const std::string& scene = stage_.scene().name();
  const double inScene = stage_.time() - sceneStart_;
  // Tested before the time limit, so success wins when both come due on the same frame.
  if (scene == kGameScene && inScene >= kGameSeconds) {
    finish(0);
    return false;
  }
  if (stage_.time() >= kTimeLimit) {
    finish(1);
    return false;
  }
  if (scene == kTitleScene) {
    if (!playPressed_ && inScene >= kTitleWait) {
      playPressed_ = true;
      press("BUTTON_CLICK_Play", "Play");
    }
    const platform::Button* ok = query::button(stage_.scene(), "CLICK_OK");
    if (ok && ok->interactable && query::isLive(*ok)) {
      // The wait runs from the first frame on which the box can be pressed: seen at 3.0 s, it is
      // collected at about 3.8 s. A negative boxSeen_ means no box is being timed.
      if (boxSeen_ < 0.0) boxSeen_ = stage_.time();
      if (stage_.time() - boxSeen_ >= kBoxWait) {
        boxSeen_ = -1.0;
        press("CLICK_OK", "Collect");
      }
    }
  }
  return true;
}

}  // namespace velmora
