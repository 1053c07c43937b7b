#pragma once
// An image: an SVG (or PNG) file under the assets folder and its size in world units.
#include <memory>
#include <string>

#include <glm/glm.hpp>

namespace platform {

struct Sprite {
  std::string file;          // path relative to the assets folder
  glm::vec2 size{1.0f, 1.0f};  // world units at scale 1
  // A flat colour the renderer uses when there is no file (placeholders and tests).
  glm::vec4 fallbackColor{1.0f, 1.0f, 1.0f, 1.0f};
};
using SpriteRef = std::shared_ptr<const Sprite>;

inline SpriteRef makeSprite(std::string file, glm::vec2 size, glm::vec4 fallback = glm::vec4(1.0f)) {
  return std::make_shared<const Sprite>(Sprite{std::move(file), size, fallback});
}

}  // namespace platform
