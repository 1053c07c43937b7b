#pragma once
// Writes a preference store's flushes on a thread of its own, so that the wait for the device
// (a durable commit takes milliseconds, a frame has 16) never falls on the frame.
//
// Flushes are written in the order they were made; several waiting ones go in one commit, so the
// device only ever holds the state after some flush, never a mix. A commit that fails keeps its
// changes, which are tried again (with everything flushed since) after a pause or at the next
// flush, until one lands. waitForAll() is the point at which everything flushed so far is on the
// device. Status changes are read on the caller's thread (logging is not the writer's business).
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "platform/services/PreferenceBatch.h"

namespace platform {

class PreferenceWriter {
 public:
  // Writes one batch in one transaction; returns what went wrong, or an empty text.
  using Commit = std::function<std::string(const PreferenceBatch&)>;

  explicit PreferenceWriter(Commit commit, std::chrono::milliseconds retryPause = std::chrono::seconds(1));
  // Writes what is still waiting (one more try), then stops.
  ~PreferenceWriter();
  PreferenceWriter(const PreferenceWriter&) = delete;
  PreferenceWriter& operator=(const PreferenceWriter&) = delete;

  // Queues the batch; returns its number (1, 2, ...). An empty batch is written as soon as
  // everything before it is.
  std::uint64_t submit(PreferenceBatch batch);
  // Blocks until every batch submitted so far is written, or the write of all of them has been
  // tried and failed; true when all are written.
  bool waitForAll();
  std::uint64_t written() const;
  // Empty while the last commit landed; else what went wrong with it.
  std::string problem() const;

 private:
  void run();

  Commit commit_;
  const std::chrono::milliseconds retryPause_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;      // the writer: work or stop
  std::condition_variable progress_;  // the waiters: a commit was tried
  std::deque<std::pair<std::uint64_t, PreferenceBatch>> queue_;
  std::uint64_t submitted_ = 0;
  std::uint64_t written_ = 0;
  std::uint64_t tried_ = 0;  // the last batch number a commit included
  std::string problem_;
  bool stop_ = false;
  std::thread thread_;  // last: starts once everything above is ready
};

}  // namespace platform
