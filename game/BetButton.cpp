/*
 * Keeps a bet button in step with its slot machine by reading the machine's state at every update:
 * enabled while it is ready or playing wins, disabled while the reels spin or snap.
 */
#include "game/BetButton.h"

#include "engine/Slot.h"
#include "game/ButtonLook.h"
#include "game/MachineLookup.h"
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
  switch (slot->state) {
    case slots::SlotState::ready:
    case slots::SlotState::playingwins:
      showSprite(image_, enabledSprite);
      button->interactable = true;
      break;
    case slots::SlotState::spinning:
    case slots::SlotState::snapping:
      showSprite(image_, disabledSprite);
      button->interactable = false;
      break;
    // Leaves sprite and interactability as the last state set them.
    case slots::SlotState::dirty:
      break;
  }
}

}  // namespace velmora
