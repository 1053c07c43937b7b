#pragma once
// A pressable area on its object (centred, `size` local units, and at least `minimumHit` on each
// side, so that small art still takes a thumb). The handler name is the scene's binding
// ("CLICK_Spin", or "CLICK_Shoot" with argument 2); scripts and input find buttons by it.
#include <functional>
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/Sprite.h"

namespace platform {

class Button : public Component {
 public:
  bool interactable = true;
  glm::vec2 size{1.0f, 1.0f};
  glm::vec2 minimumHit{0.0f, 0.0f};
  std::string handler;
  std::optional<int> argument;
  std::function<void()> onClick;
  // Looks: the Image on the same object shows these tints when pressed or not interactable.
  glm::vec4 pressedTint{0.8f, 0.8f, 0.8f, 1.0f};
  glm::vec4 disabledTint{0.5f, 0.5f, 0.5f, 0.8f};
  bool pressed = false;

  // The binding as scripts name it: "CLICK_Spin" or "CLICK_Shoot 2".
  std::string binding() const {
    return argument ? handler + " " + std::to_string(*argument) : handler;
  }
  // Runs the handler when the button is active and interactable; returns whether it ran.
  bool click() {
    if (!interactable || !isActiveAndEnabled()) return false;
    if (onClick) onClick();
    return true;
  }
};

}  // namespace platform
