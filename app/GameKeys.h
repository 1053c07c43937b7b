#pragma once
// The game's keyboard: Space spins, Return answers a box or presses Play, Escape (a phone's Back
// key) cancels a box, closes a window or backs out of the game screen to the title as Quit does;
// on the other screens an Escape that nothing takes closes the program.
#include "platform/KeyBindings.h"

namespace velmora {

platform::KeyBindings gameKeys();

}  // namespace velmora
