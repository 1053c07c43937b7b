#pragma once
// Something a pointer can press: a button or a toggle.
#include "platform/Button.h"
#include "platform/Toggle.h"

namespace platform {

struct PointerTarget {
  Button* button = nullptr;
  Toggle* toggle = nullptr;

  explicit operator bool() const { return button || toggle; }
  const Component* component() const {
    return button ? static_cast<const Component*>(button) : toggle;
  }
  bool interactable() const { return button ? button->interactable : toggle && toggle->interactable; }
  // The pressable area in local units: the art's size, or the minimum where that is larger.
  glm::vec2 size() const {
    if (button) return glm::max(glm::abs(button->size), button->minimumHit);
    return toggle ? glm::max(glm::abs(toggle->size), toggle->minimumHit) : glm::vec2(0.0f);
  }
  friend bool operator==(const PointerTarget&, const PointerTarget&) = default;
};

}  // namespace platform
