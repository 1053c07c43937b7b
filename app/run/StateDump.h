#pragma once
// The state of a run as one JSON object, for scripts' dump command and the demo:
//   scene, time, labels (by object name: text, active), buttons (by binding: active,
//   interactable), toggles (by handler: isOn), machine (name, state, credits, queue, betPerLine,
//   linesPlayed, lastWin, and the game's FreeSpins) and prefs (every key with its value). While a
//   win is counted into the balance, credits is the balance before it and queue the win.
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/Stage.h"

namespace velmora {

class StateDump {
 public:
  static nlohmann::json capture(platform::Stage& stage);
  // Writes capture() to path; false with the reason in *error when the file cannot be written.
  static bool write(platform::Stage& stage, const std::filesystem::path& path, std::string* error);
};

}  // namespace velmora
