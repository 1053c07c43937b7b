/*
 * Chooses the assets folder: the overload without arguments gathers the environment value and the
 * executable's path, and the other decides from those two.
 */
#include "platform/services/AppInfo.h"

#include <cstdlib>
#include <system_error>

namespace platform {

std::string findAssetsDir(const std::filesystem::path& exe, const std::string& fromEnvironment) {
  if (!fromEnvironment.empty()) return fromEnvironment;
  if (!exe.empty()) {
    const std::filesystem::path installed = exe.parent_path().parent_path() / "share" / "velmora" / "assets";
    std::error_code ec;
    if (std::filesystem::is_directory(installed, ec)) return installed.string();
  }
  return VELMORA_SOURCE_DIR "/assets";
}

std::string findAssetsDir() {
  const char* env = std::getenv("VELMORA_ASSETS");
  std::error_code ec;
  // If the link cannot be read, ec is set and an empty path is passed on, which skips the
  // installed-game check.
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return findAssetsDir(ec ? std::filesystem::path() : exe, env != nullptr ? env : "");
}

}  // namespace platform
