// One copy of the game on a preference file: the lock is refused while held, and a holder that
// is killed leaves no stale lock.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "TempDir.h"
#include "platform/services/PreferenceFileLock.h"

namespace platform {
namespace {

// The first lock lives in an inner block, so leaving the block is what releases it. The last
// acquire in the test then has to succeed on the same path.
TEST(PreferenceFileLock, IsRefusedWhileHeldAndFreeAgainAfterwards) {
  velmora_test::TempDir dir;
  const auto path = dir / "prefs.db";
  std::string problem;
  bool busy = false;
  {
    auto first = PreferenceFileLock::acquire(path, &problem, &busy);
    ASSERT_TRUE(first) << problem;
    // This second attempt comes from the same process, so the refusal has to hold between two
    // holders inside one process as well as between processes.
    auto second = PreferenceFileLock::acquire(path, &problem, &busy);
    EXPECT_FALSE(second);
    EXPECT_TRUE(busy);
    EXPECT_NE(problem.find("another copy"), std::string::npos) << problem;
    // Another file is another game.
    EXPECT_TRUE(PreferenceFileLock::acquire(dir / "other.db", &problem));
  }
  EXPECT_TRUE(PreferenceFileLock::acquire(path, &problem, &busy)) << problem;
}

TEST(PreferenceFileLock, AKilledHolderLeavesNoStaleLock) {
  velmora_test::TempDir dir;
  const auto path = dir / "prefs.db";
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  // The child leaves only through _exit or the signal. A normal return would run the destructor of
  // its copy of dir and delete the folder the parent still needs.
  if (child == 0) {
    auto lock = PreferenceFileLock::acquire(path, nullptr);
    const char c = lock ? 'y' : 'n';
    if (write(ready[1], &c, 1) != 1) _exit(1);
    pause();
    _exit(0);
  }
  char c = 0;
  // The read blocks until the child has tried for the lock, so the parent's own attempt cannot
  // come first.
  ASSERT_EQ(read(ready[0], &c, 1), 1);
  ASSERT_EQ(c, 'y');
  bool busy = false;
  EXPECT_FALSE(PreferenceFileLock::acquire(path, nullptr, &busy));
  EXPECT_TRUE(busy);
  kill(child, SIGKILL);
  // Waiting until the child is gone keeps the next acquire from racing with the kernel's cleanup
  // of the killed process.
  waitpid(child, nullptr, 0);
  std::string problem;
  EXPECT_TRUE(PreferenceFileLock::acquire(path, &problem)) << problem;
  close(ready[0]);
  close(ready[1]);
}

TEST(PreferenceFileLock, AFolderThatIsNotThereIsAClearProblem) {
  velmora_test::TempDir dir;
  std::string problem;
  // busy starts as true so that the check below proves acquire clears it when the failure is not a
  // held lock.
  bool busy = true;
  EXPECT_FALSE(PreferenceFileLock::acquire(dir / "missing" / "prefs.db", &problem, &busy));
  EXPECT_FALSE(busy);
  EXPECT_NE(problem.find("missing"), std::string::npos) << problem;
}

}  // namespace
}  // namespace platform
