/*
 * Looks up the button, the image and the machine once in start(), then lets showMachineState set
 * the button from the machine's state every frame. Without a machine or a button it leaves
 * everything untouched; a missing image only costs the sprite change.
 */
#include "game/hud/BetButton.h"

#include "engine/machine/Slot.h"
#include "game/hud/ButtonLook.h"
#include "game/controller/MachineLookup.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"

namespace velmora {

void BetButton::start() {
  button = gameObject().getComponent<platform::Button>();
  image_ = gameObject().getComponent<platform::Image>();
  slot = findMachine(scene(), machineName, kind());
}

void BetButton::update(float /*dt*/) {
  if (!slot || !button) return;
  // The bet cannot change mid-spin.
  showMachineState(slot->state(), image_, *button, {enabledSprite, disabledSprite, disabledSprite}, true, false);
}

}  // namespace velmora
