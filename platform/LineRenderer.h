#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/Renderable.h"

namespace platform {

// A polyline through world points, its width and colour interpolated from start to end.
class LineRenderer : public Renderable {
 public:
  std::vector<glm::vec3> points;
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  glm::vec4 startColor{1.0f};
  glm::vec4 endColor{1.0f};
  std::string material;  // shader name; empty for the default
};

}  // namespace platform
