#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"

namespace platform {

// Named triggers start an animation. The built-in animation is a pulse of the object's drawn
// scale for `pulseSeconds` after any trigger; the triggers fired are kept for tests and dumps.
class Animator : public Component {
 public:
  float pulseSeconds = 0.8f;
  float pulseAmount = 0.15f;

  void setTrigger(std::string_view name) {
    triggers_.emplace_back(name);
    sinceTrigger_ = 0.0f;
  }
  const std::vector<std::string>& triggers() const { return triggers_; }
  // Extra scale factor the renderer applies now (1 when idle).
  float pulseScale() const;
  void update(float dt) override { sinceTrigger_ += dt; }

 private:
  std::vector<std::string> triggers_;
  float sinceTrigger_ = 1e9f;
};

}  // namespace platform
