#pragma once
// Draws a scene on an SDL renderer: the scene's view letterboxed on the output (bars in a dark
// colour), and in it every renderer of a draw list, back to front. Sprites and images come from
// the sprite cache at the size they are shown, text from the text cache.
#include <array>
#include <string>

#include <SDL2/SDL_render.h>
#include <glm/glm.hpp>

#include "platform/Scene.h"
#include "platform/TextLabel.h"
#include "platform/sdl/DrawList.h"
#include "platform/sdl/GeometryBatch.h"
#include "platform/sdl/SettledSizes.h"
#include "platform/sdl/SpriteCache.h"
#include "platform/sdl/TextCache.h"
#include "platform/sdl/ViewMapping.h"

namespace platform {
class Image;
class LineRenderer;
class MeshRenderer;
class ParticleSystem;
class SpriteRenderer;
class TextMesh;
struct Sprite;
}  // namespace platform

namespace platform::sdl {

// Where a renderer's local units land on the output: origin + x * ax + y * ay, in pixels.
struct PixelAffine {
  glm::vec2 origin, ax, ay;
  glm::vec2 operator()(glm::vec2 local) const { return origin + local.x * ax + local.y * ay; }
};

class SceneRenderer {
 public:
  static constexpr glm::vec4 kBarColor{0.02f, 0.02f, 0.03f, 1.0f};

  SceneRenderer(SDL_Renderer* renderer, std::string assetsDir);

  // Draws the list (built from scene) on an output of the given size in pixels.
  void draw(const Scene& scene, const DrawList& list, int outputWidth, int outputHeight);
  // Lets go of every texture (after the renderer lost them).
  void clearCaches();

 private:
  void drawItem(const DrawItem& item, const ViewMapping& mapping);
  void drawSprite(const SpriteRenderer& r, float alpha, const ViewMapping& mapping);
  void drawImage(const Image& image, float alpha, const ViewMapping& mapping);
  void drawMesh(const MeshRenderer& mesh, float alpha, const ViewMapping& mapping);
  void drawLine(const LineRenderer& line, float alpha, const ViewMapping& mapping);
  void drawParticles(const ParticleSystem& system, float alpha, const ViewMapping& mapping);
  void drawText(const PixelAffine& at, const std::string& text, float fontSize, glm::vec4 color,
                TextAlign align, float boxWidth, bool bold, bool wrap);
  // A quad of `size` local units centred on the origin of `at`: the sprite's picture when it
  // has one that loads, else its flat colour (no sprite: `color` alone, or nothing).
  void drawQuad(const Renderable& owner, const PixelAffine& at, glm::vec2 size, float pulse,
                const Sprite* sprite, glm::vec4 color, bool flipX, bool drawWithoutSprite);
  bool onScreen(const std::array<glm::vec2, 4>& corners) const;
  // An upright flat quad as a filled rectangle, the fastest way there is.
  void fillRect(const std::array<glm::vec2, 4>& corners, SDL_Color color);
  // Draws the batch; flat opaque colours skip blending, which the software renderer does slowly.
  void submit(SDL_Texture* texture, bool opaque = false);

  SDL_Renderer* renderer_;
  SpriteCache sprites_;
  TextCache text_;
  SettledSizes settled_;
  GeometryBatch batch_;
  PixelRect clip_;
  bool reportedDrawFailure_ = false;
};

}  // namespace platform::sdl
