// A game cut off by SIGKILL in its free spins is recorded as far as it was saved, and the next
// run plays what it still owed (the spin under way, the free spins left) and closes it: History
// and `velmora --recall` show the game whole (its paid spin, all five free spins, the balance
// before and after). The cuts come at chosen saves, not by chance: the last one before a free
// spin's outcome is out (the spin is owed, and played again), and the first one after it, where
// a spin recorded in a save of its own, before the save that strikes it off, would be left both
// recorded and owed, and played again into its record.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/services/NumberFormat.h"
#include "platform/services/TempDir.h"
#include "support/GameProcess.h"

namespace velmora::soak {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

constexpr const char* kBoot = "ads unready\nwait 10.5\ntap BUTTON_CLICK_Play\nwait 1.5\nexpect-scene Game\nwait 0.6\n";

// Runs velmora with args, its stdout read line by line; SIGKILL as soon as killOn accepts a
// line. Returns every line read (stdout whole when nothing kills it).
std::vector<std::string> run(std::vector<std::string> args, const std::function<bool(const std::string&)>& killOn,
                             int* exitCode = nullptr) {
  args.insert(args.begin(), VELMORA_EXE);
  const test::ChildProcess child = test::startWithOutputPipe(std::move(args));
  if (child.output < 0) return {};
  const pid_t pid = child.pid;
  std::vector<std::string> lines;
  std::string pending;
  char buffer[65536];
  bool killed = false;
  for (ssize_t n; (n = ::read(child.output, buffer, sizeof buffer)) > 0;) {
    pending.append(buffer, static_cast<std::size_t>(n));
    for (std::size_t nl; (nl = pending.find('\n')) != std::string::npos; pending.erase(0, nl + 1)) {
      lines.push_back(pending.substr(0, nl));
      if (!killed && killOn && killOn(lines.back())) {
        kill(pid, SIGKILL);
        killed = true;
      }
    }
  }
  if (!pending.empty()) lines.push_back(pending);
  close(child.output);
  int status = 0;
  waitpid(pid, &status, 0);
  if (exitCode) *exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return lines;
}

// The numbers of the last save begun before the nth spin's outcome was published and of the
// first one after it (OnSpinDone lines of --events, in order with the --journal-saves lines);
// 0 for one there is not.
struct SavesAround {
  std::uint64_t before = 0;
  std::uint64_t after = 0;
};
SavesAround savesAroundSpin(const std::vector<std::string>& lines, int n) {
  SavesAround out;
  int spins = 0;
  for (const std::string& text : lines) {
    const json line = json::parse(text, nullptr, false);
    if (!line.is_object()) continue;
    if (line.value("event", "") == "OnSpinDone") ++spins;
    if (line.value("save", "") != "begin") continue;
    (spins < n ? out.before : out.after) = line["n"].get<std::uint64_t>();
    if (spins >= n) break;
  }
  return out;
}

std::string join(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += l + "\n";
  return out;
}

TEST(RecallAfterKill, AGameCutOffInItsFreeSpinsIsPlayedOutAndShownWholeAfterTheRestart) {
  velmora_test::TempDir dir;
  const fs::path first = dir / "first.vscript";
  const fs::path second = dir / "second.vscript";
  const fs::path dump = dir / "history.json";
  // Three free-spin symbols: five free spins follow by themselves.
  std::ofstream(first) << kBoot << "force [[10,0,0],[1,10,1],[0,0,10],[1,1,1],[0,0,0]]\ntap CLICK_Spin\nwait 60\n";
  // The restart plays what the game still owed (the spin under way, the free spins left) first.
  std::ofstream(second) << kBoot << "wait 90\ntap CLICK_History\nwait 0.2\ndump " << dump.string() << "\n";

  // A run to its end on a file of its own numbers the saves: the cuts come around the third
  // spin's outcome (the second free spin's).
  const std::vector<std::string> probe = run({"--headless", "--seed", "3", "--prefs", (dir / "probe.db").string(),
                                              "--script", first.string(), "--events", "--journal-saves"},
                                             nullptr);
  const SavesAround saves = savesAroundSpin(probe, 3);
  ASSERT_GT(saves.before, 0u) << join(probe);
  ASSERT_GT(saves.after, saves.before) << join(probe);
  struct Cut {
    const char* when;
    std::uint64_t afterSave;
  };
  for (const Cut& c : {Cut{"with the spin under way", saves.before}, Cut{"as the spin is struck off", saves.after}}) {
    SCOPED_TRACE(c.when);
    const fs::path prefs = dir / (std::to_string(c.afterSave) + ".db");
    int exitCode = 0;
    run({"--headless", "--seed", "3", "--prefs", prefs.string(), "--script", first.string(), "--journal-saves",
         "--kill-after-save", std::to_string(c.afterSave)},
        nullptr, &exitCode);
    ASSERT_EQ(exitCode, -1) << "the run was not cut off";

    ASSERT_EQ(run({"--headless", "--seed", "3", "--prefs", prefs.string(), "--script", second.string()}, nullptr).size(), 0u);
    const json recall = json::parse(join(run({"--recall", "--prefs", prefs.string()}, nullptr)));
    ASSERT_EQ(recall.size(), 1u) << recall.dump(2);
    const json& game = recall[0];
    EXPECT_TRUE(game["complete"].get<bool>());
    EXPECT_TRUE(game["finishedOnRestart"].get<bool>());
    EXPECT_EQ(game["balanceBefore"], 5000);
    EXPECT_EQ(game["betPerLine"], 1);
    EXPECT_EQ(game["linesPlayed"], 20);
    const json& spins = game["spins"];
    ASSERT_EQ(spins.size(), 6u) << "the paid spin and its five free spins, each once";
    EXPECT_FALSE(spins[0]["free"].get<bool>());
    EXPECT_EQ(spins[0]["wins"][0]["set"], "Free Spins");
    EXPECT_EQ(spins[0]["grid"], json::parse("[[10,0,0],[1,10,1],[0,0,10],[1,1,1],[0,0,0]]"));
    for (std::size_t i = 1; i < spins.size(); ++i) EXPECT_TRUE(spins[i]["free"].get<bool>()) << i;
    EXPECT_EQ(game["balanceBefore"].get<std::int64_t>() - 20 + game["totalWon"].get<std::int64_t>(),
              game["balanceAfter"].get<std::int64_t>());

    std::ifstream in(dump);
    const json state = json::parse(in);
    EXPECT_EQ(state["prefs"]["Tamberlyn_credits"], game["balanceAfter"]);
    const json& labels = state["labels"];
    EXPECT_EQ(labels["HistoryGameText"]["text"], "Game 1 of 1");
    EXPECT_EQ(labels["HistorySpinText"]["text"], "Spin 1 of " + std::to_string(spins.size()));
    EXPECT_EQ(labels["HistoryBalanceText"]["text"],
              "Balance 5,000 \u2192 " + platform::formatN0(game["balanceAfter"].get<std::int64_t>()));
  }
}

// The recall reads a file without changing it: none there is no game, one that is not a
// preference file is refused and left as it was.
TEST(RecallCommand, AMissingFileHoldsNoGamesAndABadOneIsRefusedUntouched) {
  velmora_test::TempDir dir;
  int status = -1;
  const fs::path missing = dir / "none.db";
  EXPECT_EQ(json::parse(join(run({"--recall", "--prefs", missing.string()}, nullptr, &status))), json::array());
  EXPECT_EQ(status, 0);
  EXPECT_FALSE(fs::exists(missing));

  const fs::path bad = dir / "bad.db";
  std::ofstream(bad) << "not a database";
  EXPECT_TRUE(run({"--recall", "--prefs", bad.string()}, nullptr, &status).empty());
  EXPECT_EQ(status, 1);
  EXPECT_EQ(velmora_test::readFile(bad), "not a database");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace velmora::soak
