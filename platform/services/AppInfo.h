#pragma once
#include <filesystem>
#include <string>

namespace platform {

// Where the game's assets are: $VELMORA_ASSETS when set, else share/velmora/assets beside the
// folder of the running executable when it is there (an installed game: bin/velmora and
// share/velmora/assets under one prefix), else the source tree's assets (a build run in place).
std::string findAssetsDir();
// The same choice for an executable at exe, given the environment's value (empty: unset).
std::string findAssetsDir(const std::filesystem::path& exe, const std::string& fromEnvironment);

// What the application knows about itself.
struct AppInfo {
  std::string version = VELMORA_VERSION;
  std::string assetsDir = findAssetsDir();
};

}  // namespace platform
