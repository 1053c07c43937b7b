// The browser plays through Web Audio: there is no ALSA to quiet (and no dlopen to look for it).
#include "platform/sdl/QuietAlsa.h"

namespace platform::sdl {

void quietAlsa() {}

}  // namespace platform::sdl
