/*
 * Checks the preview command by what it leaves behind: a status, a reason on the error stream and
 * a PNG of the asked size. Most tests call previewMachine directly with a PreviewOptions, and the
 * last runs the built tool through the shell to cover option parsing and exit codes. Files are
 * written to a temporary folder owned by the fixture, so a test can tell a missing screenshot from
 * one left earlier.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <SDL2/SDL_image.h>

#include "RunCommand.h"
#include "tools/PreviewCommand.h"

namespace slotsim {
namespace {

namespace fs = std::filesystem;

const std::string kMachines = VELMORA_TEST_DATA "/machines/";
// Built from kMachines, so it must stay below it: globals in one file are initialised in the order
// they are written.
const std::string kPreview = kMachines + "preview.json";

// Gives each test its own folder, since gtest builds a new fixture per test. The process id in the
// name keeps test programs running side by side apart, and the destructor removes the folder even
// when an ASSERT ends the test early.
class PreviewCommandTest : public ::testing::Test {
 protected:
  ~PreviewCommandTest() override { fs::remove_all(dir); }

  // The unnamed stream closes at the end of its statement, so the text is on disk before the path
  // is returned.
  fs::path file(const std::string& name, const std::string& text) const {
    const fs::path path = dir / name;
    std::ofstream(path) << text;
    return path;
  }

  const fs::path dir = [] {
    const fs::path d = fs::temp_directory_path() / ("velmora-preview-cmd-" + std::to_string(::getpid()));
    fs::create_directories(d);
    return d;
  }();
};

TEST_F(PreviewCommandTest, UnusableMachinesAndGridsAreRefusedWithTheReason) {
  struct Case {
    const char* name;
    std::string machine;
    std::optional<std::string> grid;
    std::string message;
  };
  // Reels and rows in the messages count from zero: the 99 is the third entry of the fourth reel,
  // hence reel 3 row 2. The flat machine has 2 rows and an indent of 1 at both ends, which leaves
  // 2 - 2 * 1 = 0 rows to show.
  const std::vector<Case> cases{
      {"no such file", kMachines + "missing.json", std::nullopt, "missing.json"},
      {"not a machine", kMachines + "not-json.json", std::nullopt, "not-json.json"},
      {"grid of the wrong shape", kPreview, "[[0,1,2]]", "--grid: expected an array of 5 reels"},
      {"grid naming no symbol", kPreview, "[[0,1,2],[0,1,2],[0,1,2],[0,1,99],[0,1,2]]",
       "--grid: reel 3 row 2: symbol 99 does not exist"},
      {"no cells", file("flat.json", R"({"Slot": {"reelHeight": 2, "reelIndent": 1}})").string(), std::nullopt,
       "the machine shows no cells"},
      {"nothing to measure a cell by", file("blank.json", R"({"Slot": {"symbolPrefabs": [null, "ball"]}})").string(),
       std::nullopt, "the reels could not be laid out"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PreviewOptions options;
    options.machine = c.machine;
    options.grid = c.grid;
    // Names a screenshot so that the last check can prove a refused run writes no file.
    options.screenshot = (dir / "never.png").string();
    std::ostringstream err;
    EXPECT_EQ(previewMachine(options, err), PreviewUnusable);
    EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
    EXPECT_FALSE(fs::exists(dir / "never.png"));
  }
}

TEST_F(PreviewCommandTest, AScreenshotIsWrittenAtTheAskedSizeOrTheFailureSaid) {
  PreviewOptions options;
  options.machine = kPreview;
  options.width = 320;
  options.height = 180;
  options.frames = 3;
  options.screenshot = (dir / "shot.png").string();
  std::ostringstream err;
  ASSERT_EQ(previewMachine(options, err), PreviewDone) << err.str();
  // Decoding the file shows it is a real image, not just that it exists. The surface belongs to
  // the test, which must free it.
  SDL_Surface* png = IMG_Load(options.screenshot->c_str());
  ASSERT_NE(png, nullptr) << IMG_GetError();
  EXPECT_EQ(png->w, 320);
  EXPECT_EQ(png->h, 180);
  SDL_FreeSurface(png);

  // Only the path changes from the run that just succeeded, so the failure can come only from
  // writing the file.
  options.screenshot = (dir / "no-such-folder" / "shot.png").string();
  EXPECT_EQ(previewMachine(options, err), PreviewFailed);
  EXPECT_NE(err.str().find("the screenshot could not be written"), std::string::npos) << err.str();
}

TEST_F(PreviewCommandTest, WithoutADisplayTheWindowIsRefusedAndScreenshotsAreOffered) {
  const char* saved = std::getenv("SDL_VIDEODRIVER");
  // Copied before setenv, which may invalidate the pointer getenv returned; afterwards saved
  // serves only to tell whether the variable was set.
  const std::string previous = saved ? saved : "";
  setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
  PreviewOptions options;
  options.machine = kPreview;
  std::ostringstream err;
  // EXPECT rather than ASSERT, because an early return would skip the restoring below and leave
  // later tests with an unusable video driver.
  EXPECT_EQ(previewMachine(options, err), PreviewFailed);
  EXPECT_NE(err.str().find("--screenshot FILE.png"), std::string::npos) << err.str();
  if (saved) {
    setenv("SDL_VIDEODRIVER", previous.c_str(), 1);
  } else {
    unsetenv("SDL_VIDEODRIVER");
  }
}

TEST_F(PreviewCommandTest, TheToolRunsFromTheCommandLine) {
  struct Case {
    std::string arguments;
    int exit;
    std::string output;
  };
  const std::string shot = (dir / "cli.png").string();
  // The single quotes keep the shell from reading the brackets of a grid as a file pattern.
  const std::vector<Case> cases{
      {"--screenshot " + shot + " --frames 5 --width 320 --height 180 --spin-at 0 --seed 1 "
       "--grid '[[3,0,1],[2,3,4],[5,6,3],[7,3,8],[3,1,2]]'",
       0, ""},
      {"--screenshot " + shot + " --width 320", 2, "--width requires --height"},
      {"--screenshot " + shot + " --grid '[[0]]'", 2, "--grid: expected an array of 5 reels"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    const std::string command = std::string(SLOTSIM_EXE) + " preview " + kPreview + " " + c.arguments + " 2>&1";
    const CommandRun run = runCommand(command);
    EXPECT_EQ(run.exitCode, c.exit) << run.output;
    EXPECT_NE(run.output.find(c.output), std::string::npos) << run.output;
  }
  EXPECT_TRUE(fs::exists(shot));
}

}  // namespace
}  // namespace slotsim
