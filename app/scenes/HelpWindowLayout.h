#pragma once
// The two-page help window: the line pays of the machine on page 1 (read from its definition,
// so they follow its tuning), the features on page 2, arrows between them and a close button.
#include "engine/MachineFile.h"
#include "platform/GameObject.h"

namespace velmora {

// The window's object, carrying its HelpWindow component.
platform::GameObject& buildHelpWindow(platform::GameObject& root, const slots::MachineDefinition& machine);

}  // namespace velmora
