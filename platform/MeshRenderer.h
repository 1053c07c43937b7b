#pragma once
#include <glm/glm.hpp>

#include "platform/Renderable.h"

namespace platform {

// A mesh with its local bounds; drawn as a flat quad of that size in the mesh's colour.
class MeshRenderer : public Renderable {
 public:
  glm::vec3 boundsSize{1.0f, 1.0f, 0.0f};
  glm::vec4 color{1.0f};
};

}  // namespace platform
