#pragma once
// The game screen's art by file name: assets/art/game/ (screen parts, windows, effects) and
// assets/art/machine/ (the cabinet around the reels), and its sounds under assets/audio/.
#include <string_view>

#include <glm/glm.hpp>

#include "app/Art.h"

namespace velmora::art {

platform::SpriteRef game(std::string_view file, glm::vec2 size, glm::vec4 fallback = kNavy);
platform::SpriteRef machine(std::string_view file, glm::vec2 size, glm::vec4 fallback = kNavy);

}  // namespace velmora::art
