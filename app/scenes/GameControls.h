#pragma once
// The game screen's controls around the machine: the tickets, the free-spin panel and the
// daily-bonus countdown left of the cabinet, help, options and quit right of it, the line-win
// caption on its lower rim; the bet, total bet, last win, auto spin, turbo and spin in the bottom
// bar; the top band behind the HUD strip; and the area that takes a tap to finish a count-up. Fills the controller's references to them.
#include "game/controller/GameController.h"
#include "game/hud/TurboMode.h"
#include "platform/GameObject.h"

namespace velmora {

void buildGameControls(platform::GameObject& root, GameController& controller, TurboMode& turbo);

}  // namespace velmora
