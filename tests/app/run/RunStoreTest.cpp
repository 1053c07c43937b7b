// Where a run's preferences live when the data folder cannot be written: the run plays on what
// the file holds, says once that nothing will be saved, and its store tells the screen so from
// the start, rather than the run refusing to start.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/run/RunStore.h"
#include "platform/services/Log.h"
#include "platform/services/SqlitePreferenceStore.h"
#include "platform/services/TempDir.h"
#include "support/UnprivilegedUser.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

class ReadOnlyDataFolder : public ::testing::Test {
 protected:
  void SetUp() override { platform::log::setConsoleEnabled(false); }
  void TearDown() override { platform::log::setConsoleEnabled(true); }

  // A player's file with a balance and a recorded game, in a folder then made read-only.
  bool writePlayersFile() {
    fs::create_directory(data);
    {
      platform::SqlitePreferenceStore store(file);
      store.setInt("Tamberlyn_credits", 4321);
      store.setRow("game_recall", 1, R"({"id": 1})");
      if (!store.saveNow()) return false;
    }
    return chmod(data.c_str(), 0555) == 0;
  }

  using Checks = std::function<std::vector<bool>(RunStore&, const platform::log::Capture&)>;
  // In a child, as a user the folder's mode binds: prepares the folder, opens the run's store and
  // gives the number of the first check that failed, 0 when all held (99: not prepared, 98: no
  // store, -1: no such child).
  int openAndCheck(const std::function<bool()>& prepare, const RunStoreRequest& request, const Checks& checks) {
    return testing::asUnprivilegedUser(dir.path(), [&] {
      if (!prepare()) return 99;
      platform::log::Capture capture;
      RunStore run = openRunStore(request);
      if (!run.store) return 98;
      const std::vector<bool> held = checks(run, capture);
      for (std::size_t i = 0; i < held.size(); ++i) {
        if (!held[i]) return static_cast<int>(i) + 1;
      }
      return 0;
    });
  }

  velmora_test::TempDir dir;
  fs::path data = dir / "data";
  fs::path file = data / "prefs.db";
};

TEST_F(ReadOnlyDataFolder, ThePlayersGamePlaysOnWhatTheFileHoldsAndSaysOnceThatNothingIsSaved) {
  const int failed = openAndCheck([&] { return writePlayersFile(); }, {file.string(), false, true, false, false},
                                  [&](RunStore& run, const platform::log::Capture& capture) {
    platform::PreferenceStore& store = *run.store;
    const platform::PreferenceStore::SaveStatus before = store.saveStatus();
    store.setInt("Tamberlyn_credits", 4301);
    const bool saved = store.saveNow();
    return std::vector<bool>{
        run.error.empty(),
        store.getInt("Tamberlyn_credits") == 4301 && store.rows("game_recall").size() == 1,
        !saved,
        !before.ok && !before.retrying && before.problem.find("cannot be written") != std::string::npos,
        capture.lines().size() == 1 && capture.contains("nothing will be saved"),
        platform::SqlitePreferenceStore(file).getInt("Tamberlyn_credits") == 4321,
    };
  });
  EXPECT_EQ(failed, 0) << "1: refused to start, 2: not the file's values, 3: a save landed, 4: the store did not "
                          "say so from the start, 5: not said once in the log, 6: the file changed, -1: no "
                          "unprivileged child, 98/99: no store / no file to start from";
}

// The default data folder cannot even be made (a read-only home): the game plays from the start.
TEST_F(ReadOnlyDataFolder, ADataFolderThatCannotBeMadeStartsAfreshUnsaved) {
  const auto readOnlyHome = [&] {
    fs::create_directory(data);
    return chmod(data.c_str(), 0555) == 0 && setenv("XDG_DATA_HOME", data.c_str(), 1) == 0;
  };
  const int failed = openAndCheck(readOnlyHome, {"", false, true, false, false},
                                  [](RunStore& run, const platform::log::Capture& capture) {
    return std::vector<bool>{run.store->entries().empty(), !run.store->saveNow(), !run.store->saveStatus().retrying,
                             capture.lines().size() == 1 && capture.contains("cannot be made")};
  });
  EXPECT_EQ(failed, 0) << "1: values from nowhere, 2: a save landed, 3: retried, 4: not said once, -1: no "
                          "unprivileged child, 98/99: no store / no read-only folder";
}

// The autoplay plays on a copy anyway: its saves land in memory, with nothing to say.
TEST_F(ReadOnlyDataFolder, TheAutoplaysCopyIsMadeAsAnywhere) {
  const int failed = openAndCheck([&] { return writePlayersFile(); }, {file.string(), false, false, true, false},
                                  [](RunStore& run, const platform::log::Capture& capture) {
    return std::vector<bool>{run.store->getInt("Tamberlyn_credits") == 4321, run.store->saveNow(),
                             capture.lines().empty()};
  });
  EXPECT_EQ(failed, 0) << "1: not the file's values, 2: its saves failed, 3: a log line, -1: no unprivileged child";
}

// A seed is kept off the player's own save however the run names it: a seeded run there could be
// tried on a copy first and replayed on the save for its wins.
TEST(PlayersSave, IsKnownByAnyNameOfTheDefaultFile) {
  velmora_test::TempDir dir;
  const char* before = std::getenv("XDG_DATA_HOME");
  const std::optional<std::string> saved = before ? std::optional<std::string>(before) : std::nullopt;
  ASSERT_EQ(setenv("XDG_DATA_HOME", dir.path().c_str(), 1), 0);
  const fs::path players = platform::defaultPreferencePath();
  fs::create_directories(players.parent_path());
  fs::create_directories(dir / "other");
  { std::ofstream(players.string()) << ""; }
  fs::create_symlink(players, dir / "link.db");

  const struct {
    const char* name;
    RunStoreRequest request;
    bool players;
  } cases[] = {
      {"the game in a window", {"", false, true, false, false}, true},
      {"a headless run on the save", {players.string(), false, false, false, false}, true},
      {"a headless run through a link", {(dir / "link.db").string(), false, false, false, false}, true},
      {"a headless run through ..", {(players.parent_path() / ".." / "velmora" / "prefs.db").string(), false, false, false, false}, true},
      {"a saved autoplay on the save", {players.string(), false, false, true, true}, true},
      {"an autoplay on a copy of the save", {players.string(), false, false, true, false}, false},
      {"a headless run on a store of its own", {"", false, false, false, false}, false},
      {"a headless run on another file", {(dir / "other" / "prefs.db").string(), false, false, false, false}, false},
      {"a saved autoplay on another file", {(dir / "other" / "prefs.db").string(), false, false, true, true}, false},
  };
  for (const auto& c : cases) EXPECT_EQ(savesIntoPlayersSave(c.request), c.players) << c.name;

  if (saved) {
    setenv("XDG_DATA_HOME", saved->c_str(), 1);
  } else {
    unsetenv("XDG_DATA_HOME");
  }
}

}  // namespace
}  // namespace velmora
