#pragma once
#include "platform/Prefab.h"

namespace velmora {

// A box with a title, a message and OK and Cancel buttons on a panel that spins into view, over
// a dim veil (the box is modal).
platform::Prefab messageBoxTemplate();

}  // namespace velmora
