#pragma once
// The scenes, by the names they are loaded with.
#include <string_view>

namespace velmora {

inline constexpr std::string_view kSplashScene = "Splash";
inline constexpr std::string_view kTitleScene = "Title Screen";
inline constexpr std::string_view kGameScene = "Game";

}  // namespace velmora
