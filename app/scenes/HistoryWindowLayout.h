#pragma once
// The history window of the game screen: a page per recorded game with a small drawing of one
// spin's grid (its winning cells marked), the game's figures, the wins listed, arrows between
// games and between the spins of a game, and a close button.
#include "engine/machinefile/MachineFile.h"
#include "platform/GameObject.h"

namespace velmora {

// The window's object, carrying its HistoryWindow component; built closed.
platform::GameObject& buildHistoryWindow(platform::GameObject& root, const slots::MachineDefinition& machine);

}  // namespace velmora
