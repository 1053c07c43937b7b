// Where the game looks for its assets: the environment first, then an installed layout beside
// the executable, then the source tree.
#include <gtest/gtest.h>

#include <filesystem>

#include "TempDir.h"
#include "platform/services/AppInfo.h"

namespace platform {
namespace {

TEST(AssetsDir, EnvironmentThenInstalledLayoutThenSourceTree) {
  velmora_test::TempDir dir;
  const std::filesystem::path exe = dir / "usr/bin/velmora";
  EXPECT_EQ(findAssetsDir(exe, ""), VELMORA_SOURCE_DIR "/assets");  // nothing installed there
  std::filesystem::create_directories(dir / "usr/share/velmora/assets");
  EXPECT_EQ(findAssetsDir(exe, ""), (dir / "usr/bin/../share/velmora/assets").lexically_normal().string());
  EXPECT_EQ(findAssetsDir(exe, "/elsewhere/assets"), "/elsewhere/assets");
  EXPECT_EQ(findAssetsDir({}, ""), VELMORA_SOURCE_DIR "/assets");
}

}  // namespace
}  // namespace platform
