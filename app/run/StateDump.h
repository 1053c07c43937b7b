#pragma once
// The state of a run as one JSON object, for scripts' dump command and the demo:
//   scene, time, labels (by object name: text, active), buttons (by binding: active,
//   interactable), toggles (by handler: isOn), machine (name, state, credits, queue, betPerLine,
//   linesPlayed, lastWin, and what the game adds) and prefs (every key with its value).
#include <filesystem>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/Stage.h"

namespace velmora {

class StateDump {
 public:
  // Adds the game layer's own machine fields (such as FreeSpins) to a dump's "machine" object.
  using MachineHook = std::function<void(const platform::Scene& scene, nlohmann::json& machine)>;
  static void setMachineHook(MachineHook hook);

  static nlohmann::json capture(platform::Stage& stage);
  // Writes capture() to path; false with the reason in *error when the file cannot be written.
  static bool write(platform::Stage& stage, const std::filesystem::path& path, std::string* error);

 private:
  static MachineHook& hook();
};

}  // namespace velmora
