#pragma once
#include <glm/glm.hpp>

#include "platform/Renderable.h"
#include "platform/Sprite.h"

namespace platform {

// A user-interface image of a given size in world units.
class Image : public Renderable {
 public:
  SpriteRef sprite;
  glm::vec2 size{1.0f, 1.0f};
  glm::vec4 color{1.0f};

  Image() { sortingLayer = "UI"; }
};

}  // namespace platform
