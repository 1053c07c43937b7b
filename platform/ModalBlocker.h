#pragma once
// Marks an object, usually a window's dim veil, as covering everything drawn beneath it: while it
// is active and enabled no pointer or key reaches a button or toggle under it, wherever on the
// screen the press lands. The window's own controls, drawn above the veil, still answer. A
// window that is closing disables its blocker, so the screen answers again as it fades away.
#include "platform/Component.h"

namespace platform {

class ModalBlocker : public Component {};

}  // namespace platform
