#pragma once
// Which way the output stands. Scenes may lay themselves out twice, for an output wider than
// tall and for one taller than wide; a square one counts as landscape.
#include <glm/glm.hpp>

namespace platform {

enum class Orientation { Landscape, Portrait };

inline Orientation orientationOf(glm::ivec2 output) {
  return output.y > output.x ? Orientation::Portrait : Orientation::Landscape;
}

}  // namespace platform
