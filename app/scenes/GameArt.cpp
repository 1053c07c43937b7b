/*
 * Turns a bare file name into a sprite under a fixed art folder, passing the size and fallback
 * colour on unchanged.
 */
#include "app/scenes/GameArt.h"

#include <string>

namespace velmora::art {

platform::SpriteRef game(std::string_view file, glm::vec2 size, glm::vec4 fallback) {
  return platform::makeSprite("art/game/" + std::string(file), size, fallback);
}

platform::SpriteRef machine(std::string_view file, glm::vec2 size, glm::vec4 fallback) {
  return platform::makeSprite("art/machine/" + std::string(file), size, fallback);
}

}  // namespace velmora::art
