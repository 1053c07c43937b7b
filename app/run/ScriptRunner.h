#pragma once
// Plays a parsed script against the running stage, one frame at a time: before each frame the
// runner carries out the commands that are due, up to the next wait. The same loop serves the
// headless run (which steps frames itself) and a window (which calls it from its frame hook).
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/run/Script.h"
#include "platform/KeyBindings.h"
#include "platform/Stage.h"
#include "platform/services/AdService.h"
#include "platform/services/VirtualClock.h"

namespace velmora {

class ScriptRunner {
 public:
  // Exit statuses of a scripted run.
  static constexpr int kRanToEnd = 0;
  static constexpr int kCheckFailed = 1;  // an expect failed, or a command found nothing to act on
  static constexpr int kBadScript = 2;    // the script cannot run on this game

  // How the script reaches what is not in the scene: the ad service and the device clock.
  struct Controls {
    std::function<void(bool)> setAdsReady;
    std::function<void(platform::AdResult)> queueAdResult;
    platform::VirtualClock* clock = nullptr;  // nullptr: the wall clock, which scripts cannot move
    const platform::KeyBindings* keys = nullptr;  // the game's keys; nullptr: none
    // Where `dump NAME` goes: unset, to the file NAME; set, to this (a page has no files to read).
    std::function<void(const std::string& name, const nlohmann::json& state)> dump;
  };

  ScriptRunner(platform::Stage& stage, std::vector<ScriptCommand> commands, Controls controls,
               std::string scriptName);

  // Runs the commands due now; true while the script wants another frame.
  bool beforeFrame();

  bool finished() const { return finished_; }
  int exitCode() const { return exitCode_; }
  // "FILE:LINE: what went wrong"; empty when the script ran to its end.
  const std::string& failure() const { return failure_; }

 private:
  // Carries out one command; false when it stopped the script.
  bool run(const ScriptCommand& c);
  bool fail(const ScriptCommand& c, int code, const std::string& message);
  bool tap(const ScriptCommand& c);
  bool key(const ScriptCommand& c);
  bool toggle(const ScriptCommand& c);
  bool force(const ScriptCommand& c);
  bool expectLabel(const ScriptCommand& c);
  bool expectPref(const ScriptCommand& c);
  bool expectAudio(const ScriptCommand& c);

  platform::Stage& stage_;
  std::vector<ScriptCommand> commands_;
  Controls controls_;
  std::string name_;
  std::size_t next_ = 0;
  double waitUntil_ = 0.0;
  bool waiting_ = false;
  bool finished_ = false;
  int exitCode_ = kRanToEnd;
  std::string failure_;
};

}  // namespace velmora
