#pragma once
// Thick polylines as triangles: each segment a quad, joined with a miter where the turn is
// gentle and with a bevel where a miter would spike out.
#include <vector>

#include <glm/glm.hpp>

#include "platform/sdl/GeometryBatch.h"

namespace platform::sdl {

struct PolylinePoint {
  glm::vec2 position;  // pixels
  float width;         // pixels
  SDL_Color color;
};

// Appends the line through the points; points closer than a hundredth of a pixel to the one
// before are dropped, and fewer than two points draw nothing.
void appendPolyline(GeometryBatch& batch, const std::vector<PolylinePoint>& points);

}  // namespace platform::sdl
