// How a run of the game ends and what it leaves: every way out saves (a script's end, SIGTERM),
// one copy of the game per preference file, the autoplay never writes a player's file, and runs
// that are not the game in a window keep off the player's save unless --prefs names a file.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/services/Log.h"
#include "platform/services/SqlitePreferenceStore.h"
#include "platform/services/SystemClock.h"
#include "platform/services/TempDir.h"
#include "support/JsonLines.h"

namespace velmora::soak {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

constexpr const char* kToTheGame = "ads unready\nwait 10.5\ntap BUTTON_CLICK_Play\nwait 1.5\nexpect-scene Game\n";

struct GameRun {
  pid_t pid = -1;
  fs::path out, err;
  // Waits for the end: the exit code, or minus the signal that killed it.
  int wait() {
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
  }
  std::string text(const fs::path& p) const {
    std::ifstream in(p);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
};

// Starts the game with the arguments (and XDG_DATA_HOME set to home when given). A run in a window
// gets SDL's dummy display, so that it runs anywhere, shows nothing and loads no GL driver. With a file size
// limit, every write past that many bytes of a file fails as on a full disk.
GameRun start(const fs::path& dir, std::vector<std::string> args, const std::string& name,
              std::optional<fs::path> home = std::nullopt, std::optional<rlim_t> fileSizeLimit = std::nullopt) {
  GameRun r{-1, dir / (name + ".out"), dir / (name + ".err")};
  args.insert(args.begin(), VELMORA_EXE);
  r.pid = fork();
  if (r.pid == 0) {
    const int out = open(r.out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = open(r.err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(out, STDOUT_FILENO);
    dup2(err, STDERR_FILENO);
    if (home) setenv("XDG_DATA_HOME", home->c_str(), 1);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    if (fileSizeLimit) {
      // The write then fails with EFBIG rather than the signal ending the process.
      signal(SIGXFSZ, SIG_IGN);
      const rlimit limit{*fileSizeLimit, *fileSizeLimit};
      if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(126);
    }
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  return r;
}

fs::path writeScript(const fs::path& dir, const std::string& name, const std::string& text) {
  const fs::path p = dir / (name + ".vscript");
  std::ofstream(p) << text;
  return p;
}

std::map<std::string, platform::PreferenceValue> stored(const fs::path& path) {
  platform::SqlitePreferenceStore store(path);
  const auto entries = store.entries();
  return {entries.begin(), entries.end()};
}

class RunEndings : public ::testing::Test {
 protected:
  void SetUp() override { platform::log::setConsoleEnabled(false); }
  void TearDown() override { platform::log::setConsoleEnabled(true); }
  velmora_test::TempDir temp;
  fs::path dir = temp.path();
  fs::path prefs = dir / "prefs.db";
};

// A spin, then five minutes on the game screen: the last save is long past. The end of the script
// saves what the screen shows.
TEST_F(RunEndings, TheEndOfAScriptSavesEverything) {
  const fs::path dump = dir / "end.json";
  const fs::path script =
      writeScript(dir, "idle", std::string(kToTheGame) + "tap CLICK_Spin\nwait 300\ndump " + dump.string() + "\n");
  GameRun r = start(dir, {"--headless", "--seed", "3", "--prefs", prefs.string(), "--script", script.string()}, "idle");
  ASSERT_EQ(r.wait(), 0) << r.text(r.err);
  const json shown = json::parse(r.text(dump))["prefs"];
  const auto file = stored(prefs);
  for (const char* key : {"Scatter5", "Scatter6", "Scatter7", "CurrentXP", "Tamberlyn_credits"}) {
    ASSERT_TRUE(file.count(key)) << key;
    EXPECT_EQ(json(std::get<std::int32_t>(file.at(key))), shown[key]) << key << " as the screen last had it";
  }
}

// SIGTERM (and SIGINT) end the run the way closing the window does: its last save lands.
TEST_F(RunEndings, ASignalEndsTheRunWithASave) {
  // Ten hours of the game's time: a headless hour takes about a second and a half here, so the
  // run is still going when the signal comes on a machine many times faster.
  std::string tenHours;
  for (int hour = 0; hour < 10; ++hour) tenHours += "wait 3600\n";
  const fs::path script = writeScript(dir, "long", std::string(kToTheGame) + tenHours);
  GameRun r = start(dir, {"--headless", "--prefs", prefs.string(), "--script", script.string(), "--journal-saves"}, "long");
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  kill(r.pid, SIGTERM);
  // It exits by itself, as a shell expects of a program ended by the signal, rather than dying.
  EXPECT_EQ(r.wait(), 128 + SIGTERM);
  const auto lines = velmora::testing::jsonLines(r.text(r.out));
  ASSERT_GE(lines.size(), 2u);
  // The journal's last save is the one on the way out, and it was written.
  EXPECT_EQ(lines[lines.size() - 2].value("save", ""), "begin");
  EXPECT_EQ(lines.back().value("save", ""), "done");
  EXPECT_EQ(lines.back()["n"], lines[lines.size() - 2]["n"]);
}

// A scripted run that played to its end but whose last save could not be written (a full disk)
// failed: exit 1, saying why, not 0.
TEST_F(RunEndings, ARunWhoseLastSaveFailedExitsWithOne) {
  const fs::path boot = writeScript(dir, "boot", std::string(kToTheGame) + "wait 1\n");
  ASSERT_EQ(start(dir, {"--headless", "--prefs", prefs.string(), "--script", boot.string()}, "boot").wait(), 0);
  const fs::path play = writeScript(dir, "play", std::string(kToTheGame) + "tap CLICK_Spin\nwait 3\n");
  // The file is several pages: the journal of a change to one does not fit in a page.
  GameRun r = start(dir, {"--headless", "--seed", "1", "--prefs", prefs.string(), "--script", play.string()}, "full",
                    std::nullopt, 4096);
  const int status = r.wait();
  EXPECT_EQ(status, 1) << r.text(r.err);
  EXPECT_NE(r.text(r.err).find("the last changes could not be saved"), std::string::npos) << r.text(r.err);
}

TEST_F(RunEndings, ASecondCopyOnTheSameFileIsToldTheGameIsRunning) {
  const fs::path script = writeScript(dir, "hold", "wait 3600\nwait 3600\nwait 3600\n");
  GameRun first = start(dir, {"--headless", "--prefs", prefs.string(), "--script", script.string()}, "first");
  for (int i = 0; i < 100 && !fs::exists(prefs); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  // By any name of the file: its own, a symlink to it, a path through "..".
  fs::create_directory(dir / "sub");
  fs::create_symlink(prefs, dir / "link.db");
  for (const fs::path& name : {prefs, dir / "link.db", dir / "sub" / ".." / "prefs.db"}) {
    GameRun second = start(dir, {"--headless", "--prefs", name.string(), "--frames", "10"}, "second");
    EXPECT_EQ(second.wait(), 1) << name;
    EXPECT_NE(second.text(second.err).find("already running"), std::string::npos) << name << ": " << second.text(second.err);
  }
  kill(first.pid, SIGTERM);
  first.wait();
  // The first copy has gone: the file is free again.
  GameRun third = start(dir, {"--headless", "--prefs", prefs.string(), "--frames", "10"}, "third");
  EXPECT_EQ(third.wait(), 0) << third.text(third.err);
}

TEST_F(RunEndings, TheAutoplayNeverWritesThePlayersFile) {
  const fs::path script = writeScript(dir, "boot", std::string(kToTheGame) + "wait 1\n");
  ASSERT_EQ(start(dir, {"--headless", "--prefs", prefs.string(), "--script", script.string()}, "boot").wait(), 0);
  const auto before = stored(prefs);
  GameRun autoplay = start(dir, {"--autoplay", "50", "--quick", "--seed", "1", "--prefs", prefs.string()}, "autoplay");
  ASSERT_EQ(autoplay.wait(), 0) << autoplay.text(autoplay.err);
  EXPECT_EQ(stored(prefs), before);
}

// Saved into a player's file, the autoplay plays with the file's own balance, never topped up,
// and stops when it no longer covers the bet: no measuring bankroll reaches the file. Its turbo
// is for the run: the player's own choice stays.
TEST_F(RunEndings, ASavedAutoplayPlaysTheFilesOwnBalanceUntilItRunsOut) {
  const fs::path script = writeScript(dir, "boot", std::string(kToTheGame) + "wait 1\n");
  ASSERT_EQ(start(dir, {"--headless", "--prefs", prefs.string(), "--script", script.string()}, "boot").wait(), 0);
  {
    platform::SqlitePreferenceStore file(prefs);
    file.setInt("Tamberlyn_credits", 300);
    ASSERT_TRUE(file.saveNow());
  }
  GameRun autoplay = start(
      dir, {"--autoplay", "100000", "--quick", "--turbo", "--seed", "1", "--save-autoplay", "--prefs", prefs.string()},
      "saved");
  ASSERT_EQ(autoplay.wait(), 0) << autoplay.text(autoplay.err);
  const json summary = json::parse(autoplay.text(autoplay.out));
  const json& balance = summary["balance"];
  EXPECT_EQ(balance["start"], 300);
  EXPECT_EQ(balance["toppedUp"], 0);
  EXPECT_TRUE(balance["ranOut"].get<bool>());
  EXPECT_TRUE(balance["agrees"].get<bool>());
  EXPECT_LT(summary["spins"].get<int>(), 100000);
  EXPECT_LT(balance["end"].get<int>(), summary["bet"]["total"].get<int>());
  EXPECT_EQ(json(std::get<std::int32_t>(stored(prefs).at("Tamberlyn_credits"))), balance["end"]);
  EXPECT_EQ(stored(prefs).count("Turbo"), 0u) << "the run's turbo was stored as the player's";
}

// The player's own game, on the default save or on a file named, never takes a seed: the same
// option would deal the same spins into the player's save on every start. Nor does any other run
// that saves into the player's save. It says so once. A run on a store of its own takes the seed
// without a word.
TEST_F(RunEndings, ThePlayersGameIgnoresASeedAndSaysSoOnce) {
  const fs::path home = dir / "home";
  fs::create_directories(home / "velmora");
  const std::string playersSave = (home / "velmora" / "prefs.db").string();
  const struct {
    const char* name;
    std::vector<std::string> args;
    int said;
  } cases[] = {
      {"the game in a window", {"--seed", "5", "--frames", "30"}, 1},
      {"the game in a window on a file named", {"--seed", "5", "--frames", "30", "--prefs", prefs.string()}, 1},
      {"a headless run", {"--headless", "--seed", "5", "--frames", "30"}, 0},
      {"a headless run on the player's save", {"--headless", "--seed", "5", "--frames", "30", "--prefs", playersSave}, 1},
      {"a saved autoplay on the player's save",
       {"--autoplay", "1", "--quick", "--seed", "5", "--save-autoplay", "--prefs", playersSave}, 1},
      {"an autoplay on a copy of the player's save", {"--autoplay", "1", "--quick", "--seed", "5", "--prefs", playersSave}, 0},
  };
  for (const auto& c : cases) {
    GameRun r = start(dir, c.args, "seeded", home);
    EXPECT_EQ(r.wait(), 0) << c.name << ": " << r.text(r.err);
    const std::string err = r.text(r.err);
    int said = 0;
    for (std::size_t at = err.find("seed 5 is not used"); at != std::string::npos; at = err.find("seed 5 is not used", at + 1))
      ++said;
    EXPECT_EQ(said, c.said) << c.name << ": " << err;
  }
}

// The player's own save lives under XDG_DATA_HOME: runs that are not the game in a window never
// reach it, and a --prefs in a folder that is not there is refused, not made.
TEST_F(RunEndings, RunsOtherThanTheGameKeepOffThePlayersSave) {
  const fs::path home = dir / "home";
  fs::create_directories(home);
  const fs::path script = writeScript(dir, "play", std::string(kToTheGame) + "tap CLICK_Spin\nwait 3\n");
  GameRun scripted = start(dir, {"--headless", "--script", script.string()}, "scripted", home);
  ASSERT_EQ(scripted.wait(), 0) << scripted.text(scripted.err);
  GameRun twice = start(dir, {"--headless", "--script", script.string()}, "twice", home);
  EXPECT_EQ(twice.wait(), 0) << "a fresh store each time: " << twice.text(twice.err);
  EXPECT_EQ(start(dir, {"--headless", "--frames", "30"}, "frames", home).wait(), 0);
  EXPECT_FALSE(fs::exists(home / "velmora")) << "a run without --prefs wrote the player's save";

  const fs::path missing = dir / "no-such-folder" / "prefs.db";
  GameRun refused = start(dir, {"--headless", "--frames", "1", "--prefs", missing.string()}, "refused");
  EXPECT_EQ(refused.wait(), 2);
  EXPECT_NE(refused.text(refused.err).find("does not exist"), std::string::npos) << refused.text(refused.err);
  EXPECT_FALSE(fs::exists(missing.parent_path()));
}

// A run on the player's own save plays on the player's terms: a script (which forces grids, moves
// the clock and hands out ad prizes) is refused there, and any other run keeps the system's time,
// so that its daily bonus falls due 20 real hours on, not 20 hours of frames on.
TEST_F(RunEndings, ThePlayersSaveTakesNoScriptAndKeepsThePlayersTime) {
  const fs::path home = dir / "home";
  fs::create_directories(home / "velmora");
  const fs::path playersSave = home / "velmora" / "prefs.db";
  const fs::path script = writeScript(dir, "farm", std::string(kToTheGame) + "clock +20h\nwait 0.5\ntap CLICK_OK\n");

  GameRun scripted = start(dir, {"--headless", "--prefs", playersSave.string(), "--script", script.string()}, "farm", home);
  EXPECT_EQ(scripted.wait(), 2);
  EXPECT_NE(scripted.text(scripted.err).find("cannot play on the player's own save"), std::string::npos)
      << scripted.text(scripted.err);
  EXPECT_FALSE(fs::exists(playersSave));
  GameRun elsewhere = start(dir, {"--headless", "--prefs", prefs.string(), "--script", script.string()}, "elsewhere", home);
  EXPECT_EQ(elsewhere.wait(), 0) << "the same script on another file: " << elsewhere.text(elsewhere.err);

  GameRun autoplay =
      start(dir, {"--autoplay", "2", "--quick", "--save-autoplay", "--prefs", playersSave.string()}, "saved", home);
  ASSERT_EQ(autoplay.wait(), 0) << autoplay.text(autoplay.err);
  const auto saved = stored(playersSave);
  ASSERT_TRUE(saved.count("NextBonus")) << "no daily bonus timer in the save";
  const platform::Ticks nextBonus = std::stoll(std::get<std::string>(saved.at("NextBonus")));
  const platform::Ticks dueByTheSystem = platform::SystemClock().now() + 20 * platform::kTicksPerHour;
  EXPECT_LT(std::llabs(nextBonus - dueByTheSystem), platform::kTicksPerHour)
      << "the daily bonus falls due by another clock than the system's";
}

}  // namespace
}  // namespace velmora::soak
