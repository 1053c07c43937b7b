#pragma once
// The pick-a-batter window: a floodlit field with a row of batters, each with its amount label
// beside it (not on it: a picked batter is hidden while its amount shows), the prompt and the
// total in the top band, the ball and the giant cap of the opening and closing transition.
#include "game/bonus/MiniGame.h"
#include "platform/GameObject.h"

namespace velmora {

MiniGame& buildMiniGame(platform::GameObject& root, int batters);

}  // namespace velmora
