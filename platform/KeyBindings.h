#pragma once
// Keyboard shortcuts: key names ("Space", "Return", "Escape"; a phone's Back key is "Escape")
// bound to button or toggle handlers, tried in order on the controls a press can reach, so a
// modal window takes the keys as it takes the pointer.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Scene.h"

namespace platform {

struct KeyBindings {
  using Table = std::vector<std::pair<std::string, std::vector<std::string>>>;
  enum class Outcome { Fired, Quit, Nothing };

  // Key name -> handlers ("CLICK_Spin", or "CLICK_Shoot 2" for a button bound with an argument).
  Table table;
  // Whether Escape that fires no binding closes the program on the scene of this name. It never
  // does while a modal window is open.
  std::function<bool(std::string_view scene)> escapeQuits = [](std::string_view) { return true; };

  // Fires the first binding of the key (names compare without regard to case) that finds an
  // active, interactable button or toggle, topmost first.
  Outcome press(std::string_view key, const Scene& scene) const;
};

}  // namespace platform
