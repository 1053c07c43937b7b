#pragma once
// The help window's pages, read from the machine's definition so that they follow its tuning:
// the line pays at the bet in play, the wild and the scatters, the features, the paylines as they
// lie on the reels, and the return to the player; arrows between them and a close button.
#include "engine/machinefile/MachineFile.h"
#include "engine/credits/SlotCredits.h"
#include "platform/GameObject.h"

namespace velmora {

// The window's object, carrying its HelpWindow component.
// The pays follow the bet of credits (none: pays per credit).
platform::GameObject& buildHelpWindow(platform::GameObject& root, const slots::MachineDefinition& machine,
                                      slots::SlotCredits* credits);

}  // namespace velmora
