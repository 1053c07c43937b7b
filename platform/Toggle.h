#pragma once
#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "platform/Component.h"

namespace platform {

// An on/off switch. Setting a new value runs the change handler, as a tap does. Its pressable
// area is `size` local units, and at least `minimumHit` on each side.
class Toggle : public Component {
 public:
  bool interactable = true;
  glm::vec2 size{1.0f, 1.0f};
  glm::vec2 minimumHit{0.0f, 0.0f};
  std::string handler;
  std::function<void(bool)> onValueChanged;

  bool isOn() const { return isOn_; }
  void setIsOn(bool on) {
    if (on == isOn_) return;
    isOn_ = on;
    if (onValueChanged) onValueChanged(on);
  }
  void setIsOnWithoutNotify(bool on) { isOn_ = on; }
  bool tap() {
    if (!interactable || !isActiveAndEnabled()) return false;
    setIsOn(!isOn_);
    return true;
  }

 private:
  bool isOn_ = false;
};

}  // namespace platform
