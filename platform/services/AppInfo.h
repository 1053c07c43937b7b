#pragma once
#include <string>

namespace platform {

// What the application knows about itself.
struct AppInfo {
  std::string version = VELMORA_VERSION;
  std::string assetsDir = VELMORA_SOURCE_DIR "/assets";
};

}  // namespace platform
