#pragma once
// The cabinet around the reels and a shaded frame on every reel, both drawn over the symbols so
// that the reels' hidden rows stay out of sight.
#include "engine/machinefile/MachineFile.h"
#include "platform/GameObject.h"

namespace velmora {

void buildCabinet(platform::GameObject& parent, const slots::MachineDefinition& machine);

}  // namespace velmora
