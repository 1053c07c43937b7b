// One copy of the game on a preference file: the lock is refused while held, by whichever name
// the file is reached, and a holder that is killed leaves no stale lock.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "TempDir.h"
#include "platform/services/PreferenceFileLock.h"
#include "support/UnprivilegedUser.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using Refusal = PreferenceFileLock::Refusal;

TEST(PreferenceFileLock, IsRefusedWhileHeldAndFreeAgainAfterwards) {
  velmora_test::TempDir dir;
  const auto path = dir / "prefs.db";
  std::string problem;
  Refusal why = Refusal::failed;
  {
    auto first = PreferenceFileLock::acquire(path, &problem, &why);
    ASSERT_TRUE(first) << problem;
    auto second = PreferenceFileLock::acquire(path, &problem, &why);
    EXPECT_FALSE(second);
    EXPECT_EQ(why, Refusal::busy);
    EXPECT_NE(problem.find("another copy"), std::string::npos) << problem;
    // Another file is another game.
    EXPECT_TRUE(PreferenceFileLock::acquire(dir / "other.db", &problem));
  }
  EXPECT_TRUE(PreferenceFileLock::acquire(path, &problem, &why)) << problem;
}

// Every other name of the file meets the same lock: a symlink to it, a symlink to its folder, a
// path through "..", a relative path.
TEST(PreferenceFileLock, EveryNameOfTheFileMeetsTheSameLock) {
  velmora_test::TempDir dir;
  fs::create_directories(dir / "saves" / "sub");
  const fs::path path = dir / "saves" / "prefs.db";
  velmora_test::writeFile(path, "");
  fs::create_symlink(path, dir / "link.db");
  fs::create_directory_symlink(dir / "saves", dir / "folder-link");
  struct WorkingFolder {
    fs::path previous = fs::current_path();
    explicit WorkingFolder(const fs::path& to) { fs::current_path(to); }
    ~WorkingFolder() { fs::current_path(previous); }
  } inSub(dir / "saves" / "sub");
  std::string problem;
  auto held = PreferenceFileLock::acquire(path, &problem);
  ASSERT_TRUE(held) << problem;
  for (const fs::path& other : {dir / "link.db", dir / "folder-link" / "prefs.db", dir / "saves" / "sub" / ".." / "prefs.db",
                                fs::path("../prefs.db"), fs::path("./../sub/../prefs.db")}) {
    Refusal why = Refusal::failed;
    EXPECT_FALSE(PreferenceFileLock::acquire(other, &problem, &why)) << other;
    EXPECT_EQ(why, Refusal::busy) << other << ": " << problem;
  }
  EXPECT_EQ(PreferenceFileLock::lockPathFor("../prefs.db"), fs::canonical(path).string() + ".lock");
}

TEST(PreferenceFileLock, AKilledHolderLeavesNoStaleLock) {
  velmora_test::TempDir dir;
  const auto path = dir / "prefs.db";
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    auto lock = PreferenceFileLock::acquire(path, nullptr);
    const char c = lock ? 'y' : 'n';
    if (write(ready[1], &c, 1) != 1) _exit(1);
    pause();
    _exit(0);
  }
  char c = 0;
  ASSERT_EQ(read(ready[0], &c, 1), 1);
  ASSERT_EQ(c, 'y');
  Refusal why = Refusal::failed;
  EXPECT_FALSE(PreferenceFileLock::acquire(path, nullptr, &why));
  EXPECT_EQ(why, Refusal::busy);
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  std::string problem;
  EXPECT_TRUE(PreferenceFileLock::acquire(path, &problem)) << problem;
  close(ready[0]);
  close(ready[1]);
}

TEST(PreferenceFileLock, AFolderThatIsNotThereIsAClearProblem) {
  velmora_test::TempDir dir;
  std::string problem;
  Refusal why = Refusal::busy;
  EXPECT_FALSE(PreferenceFileLock::acquire(dir / "missing" / "prefs.db", &problem, &why));
  EXPECT_EQ(why, Refusal::failed);
  EXPECT_NE(problem.find("missing"), std::string::npos) << problem;
}

// A read-only folder: a lock file that is there still locks (it is only read); one that cannot
// be made says the folder cannot be written, which the run takes as "nothing can be saved here".
TEST(PreferenceFileLock, AReadOnlyFolderLocksWithTheFileThereAndSaysSoWithout) {
  velmora_test::TempDir dir;
  const int failed = velmora::testing::asUnprivilegedUser(dir.path(), [&] {
    const fs::path kept = dir / "kept.db";
    { auto made = PreferenceFileLock::acquire(kept, nullptr); }
    if (chmod(dir.path().c_str(), 0555) != 0) return 1;
    std::string problem;
    Refusal why = Refusal::failed;
    const bool keptLocks = PreferenceFileLock::acquire(kept, &problem).has_value();
    const bool newRefused = !PreferenceFileLock::acquire(dir / "new.db", &problem, &why);
    return (keptLocks ? 0 : 2) | (newRefused && why == Refusal::folderNotWritable ? 0 : 4) |
           (problem.find("cannot be written") != std::string::npos ? 0 : 8);
  });
  EXPECT_EQ(failed, 0) << "1: chmod, 2: the lock file there did not lock, 4: not refused as a read-only folder, "
                          "8: no clear problem, -1: no unprivileged child";
}

}  // namespace
}  // namespace platform
