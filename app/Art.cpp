/*
 * Turns a bare file name into a sprite or clip reference by putting the art/ui/ or audio/ folder
 * before it.
 */
#include "app/Art.h"

#include <memory>
#include <string>

namespace velmora::art {

platform::SpriteRef ui(std::string_view file, glm::vec2 size, glm::vec4 fallback) {
  return platform::makeSprite("art/ui/" + std::string(file), size, fallback);
}

platform::AudioClipRef clip(std::string_view file) {
  return std::make_shared<const platform::AudioClip>(platform::AudioClip{"audio/" + std::string(file), 0.0f});
}

}  // namespace velmora::art
