/*
 * Collects vertices and triangle indices for a single draw call. The addQuad calls build on
 * addVertex and addTriangle, and draw leaves the buffers filled, so clear must come before an
 * unrelated batch.
 */
#include "platform/sdl/GeometryBatch.h"

#include <algorithm>
#include <cmath>

namespace platform::sdl {

SDL_Color toSdlColor(const glm::vec4& color) {
  // Rounds to nearest: 0.5 becomes 127.5 and is stored as 128.
  auto channel = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

void GeometryBatch::addQuad(const std::array<glm::vec2, 4>& corners, const std::array<glm::vec2, 4>& uv,
                            SDL_Color color) {
  const int first = addVertex(corners[0], color, uv[0]);
  for (std::size_t i = 1; i < 4; ++i) addVertex(corners[i], color, uv[i]);
  // Both triangles share the diagonal from corner 0 to corner 2; after four earlier vertices the
  // indices are 4, 5, 6 and 4, 6, 7.
  addTriangle(first, first + 1, first + 2);
  addTriangle(first, first + 2, first + 3);
}

void GeometryBatch::addQuad(const std::array<glm::vec2, 4>& corners, SDL_Color color) {
  addQuad(corners, {glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(1, 1), glm::vec2(0, 1)}, color);
}

int GeometryBatch::addVertex(glm::vec2 position, SDL_Color color, glm::vec2 uv) {
  vertices_.push_back(SDL_Vertex{{position.x, position.y}, color, {uv.x, uv.y}});
  return static_cast<int>(vertices_.size()) - 1;
}

void GeometryBatch::addTriangle(int a, int b, int c) {
  indices_.insert(indices_.end(), {a, b, c});
}

void GeometryBatch::clear() {
  vertices_.clear();
  indices_.clear();
}

bool GeometryBatch::draw(SDL_Renderer* renderer, SDL_Texture* texture) const {
  // Vertices without triangles draw nothing, which counts as success.
  if (indices_.empty()) return true;
  return SDL_RenderGeometry(renderer, texture, vertices_.data(), static_cast<int>(vertices_.size()),
                            indices_.data(), static_cast<int>(indices_.size())) == 0;
}

}  // namespace platform::sdl
