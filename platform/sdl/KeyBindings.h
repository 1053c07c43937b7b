#pragma once
// Keyboard shortcuts: SDL key names bound to button or toggle handlers, tried in order.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <SDL2/SDL_keycode.h>

#include "platform/sdl/DrawList.h"

namespace platform::sdl {

class KeyBindings {
 public:
  using Table = std::vector<std::pair<std::string, std::vector<std::string>>>;

  // Refuses a key name SDL does not know, saying which one in error.
  static std::optional<KeyBindings> parse(const Table& table, std::string& error);

  // Fires the first binding of the key that finds an active, interactable button (by its
  // binding, "CLICK_Spin" or "CLICK_Shoot 2") or toggle (by its handler), topmost first.
  // Returns whether one fired.
  bool fire(SDL_Keycode key, const DrawList& list) const;

 private:
  std::vector<std::pair<SDL_Keycode, std::vector<std::string>>> keys_;
};

}  // namespace platform::sdl
