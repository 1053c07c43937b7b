/*
 * Turns a table of key names into key codes with handler lists, then answers a key press by trying
 * those handlers against the targets in the draw list.
 */
#include "platform/sdl/KeyBindings.h"

#include <algorithm>

#include <SDL2/SDL_keyboard.h>

namespace platform::sdl {
namespace {

bool fireHandler(const std::string& handler, const DrawList& list) {
  const auto& targets = list.targets();
  for (auto it = targets.rbegin(); it != targets.rend(); ++it) {
    // A match whose click or tap returns false does not end the search, so a target lower down
    // with the same handler can still fire.
    if (it->button && it->button->binding() == handler && it->button->click()) return true;
    if (it->toggle && it->toggle->handler == handler && it->toggle->tap()) return true;
  }
  return false;
}

}  // namespace

std::optional<KeyBindings> KeyBindings::parse(const Table& table, std::string& error) {
  KeyBindings out;
  for (const auto& [name, handlers] : table) {
    const SDL_Keycode key = SDL_GetKeyFromName(name.c_str());
    if (key == SDLK_UNKNOWN) {
      error = "unknown key name '" + name + "' in the key bindings (SDL key names: \"Space\", \"Return\", \"Escape\", \"A\", ...)";
      return std::nullopt;
    }
    // Names that give the same key code, such as "A" and "a", share one entry, with handlers kept
    // in table order. So fire meets a key at most once.
    auto it = std::find_if(out.keys_.begin(), out.keys_.end(), [&](const auto& k) { return k.first == key; });
    if (it == out.keys_.end()) {
      out.keys_.emplace_back(key, handlers);
    } else {
      it->second.insert(it->second.end(), handlers.begin(), handlers.end());
    }
  }
  return out;
}

bool KeyBindings::fire(SDL_Keycode key, const DrawList& list) const {
  for (const auto& [k, handlers] : keys_) {
    if (k != key) continue;
    for (const std::string& h : handlers) {
      if (fireHandler(h, list)) return true;
    }
  }
  return false;
}

}  // namespace platform::sdl
