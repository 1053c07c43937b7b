// A game file that reaches up into the app: the layer check must report it.
#include "game/Screen.h"
#include "app/UiBuilder.h"
#include "engine/machine/Slot.h"
