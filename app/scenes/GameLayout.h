#pragma once
// Where the game screen's parts stand (world units; the camera shows 16 x 9 around the origin in
// landscape, and the portrait view below on a screen taller than wide). The reels' hidden rows
// reach above and below the window: the cabinet and the two bars, drawn over the symbols, cover
// them. The machine stands in the same place in both: only what is around it moves.
#include <glm/glm.hpp>

#include "platform/Scene.h"

namespace velmora::layout {

// Low enough that the cabinet's crest stays under the HUD strip's win readout (y 3.15 up).
inline constexpr glm::vec2 kMachine{0.0f, -0.1f};
// World units per pixel of the cabinet art: its reel window (740 pixels high) then reaches just
// past the visible rows and stops short of the hidden ones. The window lies 20 of the art's
// 1000 pixels below its centre.
inline constexpr float kCabinetPixel = 4.52f / 740.0f;
inline constexpr glm::vec2 kCabinet{kMachine.x, kMachine.y + 20.0f * kCabinetPixel};

inline constexpr float kTopBarBottom = 2.68f;
inline constexpr float kBottomBarTop = -2.8f;
inline constexpr float kBottomRow = -3.75f;  // the middle of the bottom bar
// The middles of the columns left and right of the cabinet.
inline constexpr float kLeftColumn = -6.55f;
inline constexpr float kRightColumn = 6.6f;

// Portrait: the machine across the width (its five reels fit 9 units), the HUD above it and the
// controls below, the spin button under the thumb. The view grows taller than this on longer
// phones: the top row keeps to the top edge and the controls to the bottom edge.
inline constexpr platform::ViewArea kPortraitView{{0.0f, -1.0f}, {9.0f, 16.0f}};
inline constexpr float kPortraitTopRow = 6.4f;
inline constexpr float kPortraitLeft = -2.25f;  // the middles of the two halves under the reels
inline constexpr float kPortraitRight = 2.25f;
inline constexpr float kPortraitSpinRow = -7.45f;

// The layer and order that draw over the symbols and under paylines and win boxes.
inline constexpr const char* kOverReels = "Symbols";
inline constexpr int kReelFrameOrder = 50;
inline constexpr int kBarOrder = 90;
inline constexpr int kCabinetOrder = 100;

}  // namespace velmora::layout
