#pragma once
#include <glm/glm.hpp>

#include "platform/Component.h"

namespace platform {

// An axis-aligned box centred on its object. When two colliders of which at least one is a
// trigger begin to overlap, every component of each object gets onTriggerEnter2D.
class Collider2D : public Component {
 public:
  glm::vec2 size{1.0f, 1.0f};
  bool isTrigger = true;
};

}  // namespace platform
