// The writer thread under the preference store: order, merging behind a failure, retries, and
// what a wait means.
#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <thread>
#include <string>
#include <vector>

#include "platform/services/PreferenceWriter.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

// Builds a batch that sets a single key. The map's values are optional: a value sets the key and
// nullopt deletes it.
PreferenceBatch setting(const std::string& key, int value) {
  PreferenceBatch b;
  b.keys.emplace(key, PreferenceValue(value));
  return b;
}

// A device that fails while told to and remembers what each commit held.
struct FakeDevice {
  // The commit runs on the writer's thread while the test calls fail, so both take this mutex.
  std::mutex mutex;
  // Empty means that commits succeed. The commit function reports in the same way, returning an
  // empty string for success and the problem otherwise.
  std::string failWith;
  std::vector<PreferenceBatch> commits;
  PreferenceWriter::Commit commit() {
    // The function captures this, so the device must outlive the writer. The tests declare the
    // device first for that reason.
    return [this](const PreferenceBatch& b) {
      std::lock_guard lock(mutex);
      if (!failWith.empty()) return failWith;
      commits.push_back(b);
      return std::string();
    };
  }
  void fail(std::string problem) {
    std::lock_guard lock(mutex);
    failWith = std::move(problem);
  }
};

TEST(PreferenceWriter, WritesEveryFlushInOrderAndTheWaitMeansWritten) {
  FakeDevice device;
  PreferenceWriter writer(device.commit());
  for (int i = 1; i <= 50; ++i) writer.submit(setting("n", i));
  ASSERT_TRUE(writer.waitForAll());
  EXPECT_EQ(writer.written(), 50u);
  // Flushes waiting together go in one commit; the last value always wins.
  ASSERT_FALSE(device.commits.empty());
  EXPECT_EQ(device.commits.back().keys.at("n"), PreferenceValue(50));
  int last = 0;
  // How many commits there are depends on timing, so the test does not fix a number. It checks
  // only that the values rise from commit to commit.
  for (const PreferenceBatch& b : device.commits) {
    const int n = std::get<std::int32_t>(*b.keys.at("n"));
    EXPECT_GT(n, last) << "a commit went back in time";
    last = n;
  }
}

TEST(PreferenceWriter, AFailedCommitIsKeptMergedWithLaterFlushesAndRetried) {
  FakeDevice device;
  device.fail("disk full");
  // The short retry pause of 20 ms keeps the wait for the automatic retry brief.
  PreferenceWriter writer(device.commit(), 20ms);
  writer.submit(setting("a", 1));
  // A wait ends with false once the commit has failed. It does not block until a retry succeeds.
  EXPECT_FALSE(writer.waitForAll());
  EXPECT_EQ(writer.problem(), "disk full");
  writer.submit(setting("b", 2));
  PreferenceBatch deletion;
  // This deletion comes after the pending a = 1 and has to win over it when the batches are
  // merged.
  deletion.keys.emplace("a", std::nullopt);
  deletion.rows.emplace(PreferenceRows::RowKey{"games", 1}, "one");
  writer.submit(std::move(deletion));
  EXPECT_FALSE(writer.waitForAll());
  EXPECT_EQ(writer.written(), 0u);
  device.fail("");
  // Nothing new is flushed: the retry comes by itself after the pause.
  for (int i = 0; i < 200 && writer.written() < 3; ++i) std::this_thread::sleep_for(5ms);
  EXPECT_EQ(writer.written(), 3u);
  EXPECT_EQ(writer.problem(), "");
  // One commit carries all three flushes, yet written() counts 3.
  ASSERT_EQ(device.commits.size(), 1u);
  const PreferenceBatch& merged = device.commits[0];
  EXPECT_EQ(merged.keys.at("a"), std::nullopt);
  EXPECT_EQ(merged.keys.at("b"), PreferenceValue(2));
  EXPECT_EQ(merged.rows.at({"games", 1}), "one");
}

TEST(PreferenceWriter, WhatIsQueuedAtTheEndIsWrittenBeforeItStops) {
  FakeDevice device;
  {
    // There is no wait in this block, so the writer's destructor itself has to write what is still
    // queued.
    PreferenceWriter writer(device.commit());
    for (int i = 1; i <= 5; ++i) writer.submit(setting("n", i));
  }
  ASSERT_FALSE(device.commits.empty());
  EXPECT_EQ(device.commits.back().keys.at("n"), PreferenceValue(5));
}

TEST(PreferenceWriter, AnEmptyFlushCountsOnceEverythingBeforeItIsWritten) {
  FakeDevice device;
  PreferenceWriter writer(device.commit());
  writer.submit(setting("a", 1));
  // An empty batch has nothing to store but still counts as a flush, so written() reaches 2.
  writer.submit(PreferenceBatch{});
  ASSERT_TRUE(writer.waitForAll());
  EXPECT_EQ(writer.written(), 2u);
}

}  // namespace
}  // namespace platform
