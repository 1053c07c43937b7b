#include "app/GameKeys.h"

#include "game/screens/SceneNames.h"

namespace velmora {

platform::KeyBindings gameKeys() {
  platform::KeyBindings keys;
  keys.table = {{"Space", {"CLICK_Spin", "CLICK_Skip"}},
                {"Return", {"CLICK_OK", "BUTTON_CLICK_Play"}},
                {"Escape", {"CLICK_Cancel", "CLICK_Close", "CLICK_CloseAd", "CLICK_Quit"}}};
  // The game screen's Escape is its Quit button: never the end of the program, even while Quit
  // is locked during a spin.
  keys.escapeQuits = [](std::string_view scene) { return scene != kGameScene; };
  return keys;
}

}  // namespace velmora
