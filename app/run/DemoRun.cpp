/*
 * Plays a stage by pressing its buttons between frames until enough spins have begun and ended, or
 * time runs out. The caller asks beforeFrame before each frame, stops at false and then reads
 * exitCode. Signals from the stage and the machine keep the scene's start time and the spin count,
 * and beforeFrame decides from these two what to press.
 */
#include "app/run/DemoRun.h"

#include <fmt/format.h>

#include "app/run/SceneQuery.h"
#include "app/run/StateDump.h"
#include "engine/machine/Slot.h"
#include "game/screens/SceneNames.h"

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
      })),
      machines_(stage, [this](slots::Slot& slot) {
        // Clearing first drops the connections to the last scene's machine. In a scene with
        // several machines, only the one reported last stays connected.
        machineConnections_.clear();
        machineConnections_.push_back(
            platform::connect(slot.signals().OnSpinDone, [this](std::int64_t won, std::int64_t bet) {
              out_ << fmt::format("spin {} at {:.2f} s: bet {}, won {}", spins_, stage_.time(), bet, won) << std::endl;
            }));
        // A press that skips a win display begins no spin: only the spins that began count.
        machineConnections_.push_back(
            platform::connect(slot.signals().OnSpinBegin, [this](const slots::SpinWin*) { ++spins_; }));
      }) {}

bool DemoRun::press(const std::string& binding, const std::string& what) {
  platform::Button* b = query::button(stage_.scene(), binding);
  // The click comes last, so it is tried only on a button that could be pressed; a click that
  // returns false counts as no press and prints nothing.
  if (!b || !b->interactable || !query::isLive(*b) || !b->click()) return false;
  out_ << fmt::format("tap {} at {:.2f} s", what, stage_.time()) << std::endl;
  return true;
}

void DemoRun::playGame() {
  // A box (the daily bonus) is collected; the bonus game's batters are picked in turn.
  if (press("CLICK_OK", "Collect")) return;
  // Bindings run from "CLICK_Shoot 0" to "CLICK_Shoot 14". The return after a press that lands
  // keeps it to one press a frame.
  for (int i = 0; i < 15; ++i) {
    if (press(fmt::format("CLICK_Shoot {}", i), fmt::format("batter {}", i))) return;
  }
  if (spins_ < kSpins) press("CLICK_Spin", "Spin");
}

void DemoRun::finish(int code) {
  done_ = true;
  exitCode_ = code;
  nlohmann::json state = StateDump::capture(stage_);
  nlohmann::json summary = {{"scene", state["scene"]}, {"time", state["time"]},
                            {"machine", state["machine"]}, {"prefs", state["prefs"]}};
  out_ << "summary " << summary.dump() << std::endl;
  if (code != 0) {
    out_ << fmt::format("the demo did not reach the game and play {} spins within {:.0f} s", kSpins, kTimeLimit)
         << std::endl;
  }
}

bool DemoRun::beforeFrame() {
  if (done_) return false;
  if (!stage_.hasScene()) {
    finish(1);
    return false;
  }
  const std::string& scene = stage_.scene().name();
  const double inScene = stage_.time() - sceneStart_;
  if (scene == kGameScene) {
    const platform::Button* spin = query::button(stage_.scene(), "CLICK_Spin");
    // The count rises when a spin begins, so by itself it would end the demo as the fifth starts;
    // the button must be interactable again too. This test precedes the time limit, so finishing
    // on the last frame still succeeds.
    if (spins_ == kSpins && spin && spin->interactable) {
      finish(0);
      return false;
    }
    if (inScene >= 1.0) playGame();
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
      // A negative boxSeen_ means no box is being timed. A box first seen at 3.0 s is pressed on
      // the first frame from 3.8 s on, and the reset gives the next box its own wait.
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
