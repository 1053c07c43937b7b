#pragma once
// Coloured, optionally textured triangles in pixel coordinates, drawn with one
// SDL_RenderGeometry call.
#include <array>
#include <vector>

#include <SDL2/SDL_render.h>
#include <glm/glm.hpp>

namespace platform::sdl {

// A colour of 0..1 floats as 8-bit channels, clamped.
SDL_Color toSdlColor(const glm::vec4& color);

class GeometryBatch {
 public:
  // Corners in order around the quad (top-left, top-right, bottom-right, bottom-left) with
  // their texture coordinates.
  void addQuad(const std::array<glm::vec2, 4>& corners, const std::array<glm::vec2, 4>& uv,
               SDL_Color color);
  void addQuad(const std::array<glm::vec2, 4>& corners, SDL_Color color);
  // Returns the index of the new vertex, for triangles that share it.
  int addVertex(glm::vec2 position, SDL_Color color, glm::vec2 uv = {0.0f, 0.0f});
  void addTriangle(int a, int b, int c);

  bool empty() const { return indices_.empty(); }
  void clear();
  // Draws everything with the texture (nullptr: flat colours); returns false with SDL's error.
  bool draw(SDL_Renderer* renderer, SDL_Texture* texture) const;

 private:
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace platform::sdl
