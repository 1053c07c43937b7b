// A platform file that includes the SDL backend: the layer check must report it.
#include "platform/sdl/GameWindow.h"
