#pragma once
// Where the game screen's parts stand (world units; the camera shows 16 x 9 around the origin).
// The reels' hidden rows reach above and below the window: the cabinet and the two bars, drawn
// over the symbols, cover them.
#include <glm/glm.hpp>

namespace velmora::layout {

inline constexpr glm::vec2 kMachine{0.0f, 0.1f};
// The cabinet art's reel window lies 20 of its 1000 pixels below its centre.
inline constexpr float kCabinetPixel = 0.0064f;
inline constexpr glm::vec2 kCabinet{kMachine.x, kMachine.y + 20.0f * kCabinetPixel};

inline constexpr float kTopBarBottom = 3.0f;
inline constexpr float kBottomBarTop = -2.95f;
inline constexpr float kBottomRow = -3.75f;  // the middle of the bottom bar
// The middles of the columns left and right of the cabinet.
inline constexpr float kLeftColumn = -6.55f;
inline constexpr float kRightColumn = 6.6f;

// The layer and order that draw over the symbols and under paylines and win boxes.
inline constexpr const char* kOverReels = "Symbols";
inline constexpr int kReelFrameOrder = 50;
inline constexpr int kCabinetOrder = 100;

}  // namespace velmora::layout
