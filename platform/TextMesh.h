#pragma once
#include <string>

#include <glm/glm.hpp>

#include "platform/Renderable.h"

namespace platform {

// World-space text (a "3D text" in scene terms): drawn in its sorting layer like a sprite.
class TextMesh : public Renderable {
 public:
  std::string text;
  float size = 0.5f;  // world units per line
  glm::vec4 color{1.0f};
};

}  // namespace platform
