#pragma once
#include <glm/glm.hpp>

#include "platform/Renderable.h"
#include "platform/Sprite.h"

namespace platform {

// Draws a sprite centred on its object, at the sprite's size times the object's world scale.
class SpriteRenderer : public Renderable {
 public:
  SpriteRef sprite;
  glm::vec4 color{1.0f};
  bool flipX = false;

  // Size of the sprite's bounds in world units at scale 1; zero when there is no sprite.
  glm::vec2 boundsSize() const { return sprite ? sprite->size : glm::vec2(0.0f); }
};

}  // namespace platform
