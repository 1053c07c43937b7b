/*
 * Wraps the one control a press can act on, a button or a toggle; the list builder sets at most
 * one pointer, and both null stands for no target.
 */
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
    // The cast gives both branches a common pointer type; with neither set, the result is null.
    return button ? static_cast<const Component*>(button) : toggle;
  }
  bool interactable() const { return button ? button->interactable : toggle && toggle->interactable; }
  glm::vec2 size() const { return button ? button->size : toggle ? toggle->size : glm::vec2(0.0f); }
  friend bool operator==(const PointerTarget&, const PointerTarget&) = default;
};

}  // namespace platform
