#include "game/hud/SpinButton.h"

#include "engine/machine/Slot.h"
#include "engine/credits/SlotCredits.h"
#include "game/hud/ButtonLook.h"
#include "game/controller/MachineLookup.h"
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
  // Pressable between spins when a spin is affordable; while the reels spin a press stops them.
  const bool affordable = !slot->refs().credits || slot->refs().credits->canPlaceBet();
  showMachineState(slot->state(), image_, *button, {enabledSprite, stopSprite, disabledSprite}, affordable, std::nullopt);
}

}  // namespace velmora
