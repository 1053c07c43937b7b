/*
 * Maps a machine state to a sprite and a pressable flag on one control. It keeps no state of its
 * own, so callers can run it every frame. The image is optional, and the button is still updated
 * without it.
 */
#include "game/hud/ButtonLook.h"

#include "platform/Button.h"
#include "platform/Image.h"

namespace velmora {
namespace {

void showSprite(platform::Image* image, const platform::SpriteRef& sprite) {
  if (image && sprite) image->sprite = sprite;
}

}  // namespace

void showMachineState(slots::SlotState state, platform::Image* image, platform::Button& button,
                      const ControlFaces& faces, bool usable, std::optional<bool> pressableWhileSpinning) {
  switch (state) {
    case slots::SlotState::ready:
    case slots::SlotState::playingwins:
      showSprite(image, faces.enabled);
      button.interactable = usable;
      break;
    case slots::SlotState::spinning:
      showSprite(image, faces.spinning);
      // Tests whether a value was given, not whether it is true: an optional holding false enters
      // here and disables the button, while an empty one leaves interactable alone.
      if (pressableWhileSpinning) button.interactable = *pressableWhileSpinning;
      break;
    case slots::SlotState::snapping:
      showSprite(image, faces.disabled);
      button.interactable = false;
      break;
    case slots::SlotState::dirty:
      break;
  }
}

}  // namespace velmora
