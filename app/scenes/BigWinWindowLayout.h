#pragma once
// The big-win window: rays, a ribbon for the tier title and a plaque for the counted amount,
// with its coin burst. Fills the controller's big-win references; the window starts hidden.
#include "game/controller/GameController.h"
#include "platform/GameObject.h"

namespace velmora {

void buildBigWinWindow(platform::GameObject& root, GameController& controller);

}  // namespace velmora
