#include "platform/sdl/QuietAlsa.h"

#include <dlfcn.h>

namespace platform::sdl {
namespace {

// The shape of ALSA's snd_lib_error_handler_t.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int err, const char* fmt, ...);

void dropAlsaError(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

void quietAlsa() {
  // Looked up at run time: SDL itself loads ALSA only when it tries it, and a build without
  // ALSA's headers (or a machine without the library) must still run. The library stays loaded,
  // so SDL gets this same instance, with the handler in place.
  static const bool done = [] {
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
    if (alsa == nullptr) return false;
    using SetHandler = int (*)(AlsaErrorHandler);
    if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(&dropAlsaError);
    return true;
  }();
  (void)done;
}

}  // namespace platform::sdl
