/*
 * Sets the spin button's picture and clickability each frame from the state of the machine that
 * start finds by name.
 */
#include "game/SpinButton.h"

#include "engine/Slot.h"
#include "engine/SlotCredits.h"
#include "game/ButtonLook.h"
#include "game/MachineLookup.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"

namespace velmora {

void SpinButton::start() {
  button = gameObject().getComponent<platform::Button>();
  image_ = gameObject().getComponent<platform::Image>();
  slot = findMachine(scene(), machineName, "SpinButton");
}

void SpinButton::update(float /*dt*/) {
  if (!slot || !button) return;
  switch (slot->state) {
    case slots::SlotState::ready:
    case slots::SlotState::playingwins:
      showSprite(image_, enabledSprite);
      // A machine without a credits object has no bet to check, so the button stays enabled.
      button->interactable = !slot->refs.credits || slot->refs.credits->canPlaceBet();
      break;
    // The interactable flag is not touched here, so the button keeps the value the previous state
    // gave it.
    case slots::SlotState::spinning:
      showSprite(image_, stopSprite);
      break;
    case slots::SlotState::snapping:
      showSprite(image_, disabledSprite);
      button->interactable = false;
      break;
    case slots::SlotState::dirty:
      break;
  }
}

}  // namespace velmora
