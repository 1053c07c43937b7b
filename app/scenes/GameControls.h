#pragma once
// The game screen's controls around the machine: in landscape the tickets, the free-spin panel and
// the daily-bonus countdown left of the cabinet, help, options, history and quit right of it, the
// bet, total bet, last win, auto spin, turbo and spin in the bottom bar; in portrait the buttons
// along the top and the rest under the cabinet, spin at the bottom in the middle. The line-win
// caption stands on the cabinet's lower rim, the bands behind the HUD and the controls cover the
// reels' hidden rows, and an area takes a tap anywhere to finish a count-up. Fills the
// controller's references to them.
#include "game/controller/GameController.h"
#include "game/hud/TurboMode.h"
#include "platform/GameObject.h"

namespace velmora {

void buildGameControls(platform::GameObject& root, GameController& controller, TurboMode& turbo);

}  // namespace velmora
