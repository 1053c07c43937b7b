/*
 * Picks the sprite from the toggle's state on every update, so no change notice is needed; both
 * components must be present.
 */
#include "game/screens/ToggleLook.h"

#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Toggle.h"

namespace velmora {

void ToggleLook::update(float /*dt*/) {
  const auto* toggle = gameObject().getComponent<platform::Toggle>();
  auto* image = gameObject().getComponent<platform::Image>();
  if (toggle && image) image->sprite = toggle->isOn() ? on : off;
}

}  // namespace velmora
