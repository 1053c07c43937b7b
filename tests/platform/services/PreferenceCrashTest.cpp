// A writer killed with SIGKILL at random moments, mostly in the middle of a flush, always leaves
// a file that holds exactly one complete flush: the last one that finished, or the one being
// written if its commit had completed.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "TempDir.h"
#include "platform/services/Log.h"
#include "platform/services/SqlitePreferenceStore.h"

namespace platform {
namespace {

constexpr int kKeys = 2000;
constexpr int kKills = 20;

std::string valueFor(int generation, int key) {
  return std::to_string(generation) + ":" + std::to_string(key) + ":" +
         std::string(300, static_cast<char>('a' + (generation + key) % 26));
}

struct Report {
  std::int32_t kind;  // 1: flush begins, 2: flush done
  std::int32_t generation;
};

// The child: continues from the stored generation and rewrites every key in each flush; odd
// generations also hold the key "odd", so deletions are part of the transactions too.
[[noreturn]] void writer(const std::filesystem::path& path, int reportFd) {
  log::setConsoleEnabled(false);
  SqlitePreferenceStore store(path);
  int generation = store.getInt("gen", 0);
  for (;;) {
    ++generation;
    for (int i = 0; i < kKeys; ++i) store.setString("k" + std::to_string(i), valueFor(generation, i));
    store.setInt("gen", generation);
    if (generation % 2 != 0)
      store.setInt("odd", generation);
    else
      store.deleteKey("odd");
    Report begin{1, generation};
    if (write(reportFd, &begin, sizeof begin) != sizeof begin) _exit(3);
    if (!store.saveNow()) _exit(4);
    Report done{2, generation};
    if (write(reportFd, &done, sizeof done) != sizeof done) _exit(3);
  }
}

// Checks that the store holds exactly the flush of one generation and returns it (0 on failure).
int checkOneCompleteFlush(const SqlitePreferenceStore& store) {
  const int g = store.getInt("gen", 0);
  EXPECT_GT(g, 0);
  if (g <= 0) return 0;
  const auto entries = store.entries();
  EXPECT_EQ(entries.size(), static_cast<std::size_t>(kKeys + 1 + (g % 2 != 0 ? 1 : 0))) << "generation " << g;
  EXPECT_EQ(store.hasKey("odd"), g % 2 != 0) << "generation " << g;
  if (g % 2 != 0) {
    EXPECT_EQ(store.getInt("odd"), g);
  }
  int wrong = 0;
  for (int i = 0; i < kKeys; ++i) wrong += store.getString("k" + std::to_string(i)) != valueFor(g, i) ? 1 : 0;
  EXPECT_EQ(wrong, 0) << "keys not of generation " << g;
  return g;
}

TEST(PreferenceCrash, SigkillMidFlushLeavesTheLastCompleteFlush) {
  log::setConsoleEnabled(false);
  velmora_test::TempDir dir;
  const auto path = dir / "prefs.db";
  const unsigned seed = std::random_device{}();
  RecordProperty("seed", static_cast<int>(seed));
  std::mt19937 rng(seed);
  std::uniform_int_distribution<int> delayUs(0, 40'000);

  int previous = 0;
  int killedInFlush = 0;
  int hotJournals = 0;
  for (int round = 0; round < kKills; ++round) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(fds[0]);
      writer(path, fds[1]);
    }
    close(fds[1]);

    // Wait until the child has finished one flush of this round, then kill it a little later.
    Report r{};
    int lastDone = 0, lastBegun = 0;
    bool running = false;
    while (!running) {
      pollfd p{fds[0], POLLIN, 0};
      if (poll(&p, 1, 20'000) <= 0 || read(fds[0], &r, sizeof r) != sizeof r) break;
      if (r.kind == 1) lastBegun = r.generation;
      if (r.kind == 2) running = true;
    }
    if (!running) {
      kill(child, SIGKILL);
      waitpid(child, nullptr, 0);
      close(fds[0]);
      FAIL() << "the writer did not complete a flush in round " << round;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(delayUs(rng)));
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer ended by itself: " << status;

    // Everything the child reported before it died.
    bool lastWasBegin = false;
    lastDone = r.generation;
    while (read(fds[0], &r, sizeof r) == sizeof r) {
      if (r.kind == 1) lastBegun = r.generation;
      if (r.kind == 2) lastDone = r.generation;
      lastWasBegin = r.kind == 1;
    }
    close(fds[0]);
    killedInFlush += lastWasBegin ? 1 : 0;
    hotJournals += std::filesystem::exists(dir / "prefs.db-journal") ? 1 : 0;

    log::Capture capture;
    SqlitePreferenceStore store(path);
    EXPECT_TRUE(capture.lines().empty()) << capture.lines().front().text;
    EXPECT_TRUE(store.setAsidePath().empty());
    const int g = checkOneCompleteFlush(store);
    // The last reported flush is there, or the one that was being written if its commit completed.
    EXPECT_TRUE(g == lastDone || g == lastBegun) << "round " << round << ": file holds " << g << ", done "
                                                 << lastDone << ", begun " << lastBegun;
    EXPECT_GE(g, previous);
    previous = g;
    if (HasFailure()) break;
  }
  RecordProperty("killed_in_flush", killedInFlush);
  RecordProperty("hot_journals", hotJournals);
  std::printf("[ info     ] %d kills, %d inside a flush, %d left a hot journal, last generation %d\n", kKills,
              killedInFlush, hotJournals, previous);
  // Flushing is nearly all the writer does, so random kills land inside one nearly every time.
  EXPECT_GT(killedInFlush, 0);
  log::setConsoleEnabled(true);
}

}  // namespace
}  // namespace platform
