#pragma once
// The app's art and sounds by file name: SVGs under assets/art/ui/, clips under assets/audio/.
// A clip whose file is missing simply does not play.
#include <string_view>

#include <glm/glm.hpp>

#include "platform/Sprite.h"
#include "platform/services/AudioOutput.h"

namespace velmora::art {

// The palette the screens share.
inline constexpr glm::vec4 kNavy{0.06f, 0.10f, 0.22f, 1.0f};
inline constexpr glm::vec4 kCream{0.98f, 0.95f, 0.86f, 1.0f};
inline constexpr glm::vec4 kRed{0.80f, 0.12f, 0.16f, 1.0f};
inline constexpr glm::vec4 kGold{0.99f, 0.78f, 0.22f, 1.0f};
inline constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};

// A sprite of assets/art/ui/<file>, drawn in the fallback colour when it cannot be loaded.
platform::SpriteRef ui(std::string_view file, glm::vec2 size, glm::vec4 fallback = kCream);
// A clip of assets/audio/<file>.
platform::AudioClipRef clip(std::string_view file);

}  // namespace velmora::art
