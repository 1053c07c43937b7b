#pragma once
// The game screen's bars around the machine: tickets, the line-win caption and the daily-bonus
// countdown with help, options and quit on top; the bet, total bet, last win, auto spin and spin
// below; the free-spin panel beside the reels. Fills the controller's references to them.
#include "game/GameController.h"
#include "platform/GameObject.h"

namespace velmora {

void buildGameControls(platform::GameObject& root, GameController& controller);

}  // namespace velmora
