/*
 * Turns a key press into a click or tap. Each press builds a fresh target list from the scene,
 * then tries the matching handlers against it in table order.
 */
#include "platform/KeyBindings.h"

#include <algorithm>
#include <cctype>

#include "platform/PointerTargets.h"

namespace platform {
namespace {

// std::equal with both ends, not std::ranges::equal, which the browser build's library lacks.
bool sameName(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

bool fireHandler(const std::string& handler, const PointerTargets& list) {
  const auto& targets = list.targets();
  for (auto it = targets.rbegin(); it != targets.rend(); ++it) {
    // A click or tap that returns false does not end the search; lower targets, then later
    // handlers, still get their turn.
    if (it->button && it->button->binding() == handler && it->button->click()) return true;
    if (it->toggle && it->toggle->handler == handler && it->toggle->tap()) return true;
  }
  return false;
}

}  // namespace

KeyBindings::Outcome KeyBindings::press(std::string_view key, const Scene& scene) const {
  PointerTargets list;
  list.build(scene);
  for (const auto& [name, handlers] : table) {
    if (!sameName(name, key)) continue;
    for (const std::string& h : handlers) {
      if (fireHandler(h, list)) return Outcome::Fired;
    }
  }
  // Reached only when no binding fired. An empty escapeQuits function counts as permission to
  // quit.
  const bool quits = sameName(key, "Escape") && !list.modalOpen() && (!escapeQuits || escapeQuits(scene.name()));
  return quits ? Outcome::Quit : Outcome::Nothing;
}

}  // namespace platform
