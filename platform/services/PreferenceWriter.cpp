/*
 * Runs a single writer thread that drains a queue of numbered batches. submit() adds to the queue
 * and wakes the thread, which merges what is waiting, commits it with the mutex released and
 * publishes the outcome for waitForAll(), written() and problem(). The mutex guards the queue,
 * counters, problem text and stop flag.
 */
#include "platform/services/PreferenceWriter.h"

namespace platform {

PreferenceWriter::PreferenceWriter(Commit commit, std::chrono::milliseconds retryPause)
    : commit_(std::move(commit)), retryPause_(retryPause), thread_([this] { run(); }) {}

PreferenceWriter::~PreferenceWriter() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

std::uint64_t PreferenceWriter::submit(PreferenceBatch batch) {
  std::uint64_t number;
  {
    std::lock_guard lock(mutex_);
    number = ++submitted_;
    queue_.emplace_back(number, std::move(batch));
  }
  wake_.notify_all();
  return number;
}

bool PreferenceWriter::waitForAll() {
  std::unique_lock lock(mutex_);
  const std::uint64_t target = submitted_;
  // A failed try also ends the wait: with target 4, written_ 2 and tried_ 4 the result is false.
  progress_.wait(lock, [&] { return written_ >= target || tried_ >= target; });
  return written_ >= target;
}

std::uint64_t PreferenceWriter::written() const {
  std::lock_guard lock(mutex_);
  return written_;
}

std::string PreferenceWriter::problem() const {
  std::lock_guard lock(mutex_);
  return problem_;
}

void PreferenceWriter::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    // After a failure the next try waits for a pause, a new flush or the end.
    if (!problem_.empty() && !stop_) {
      const std::uint64_t seen = submitted_;
      wake_.wait_for(lock, retryPause_, [&] { return stop_ || submitted_ != seen; });
    }
    wake_.wait(lock, [&] { return stop_ || !queue_.empty(); });
    if (queue_.empty()) return;  // stopping with nothing left

    PreferenceBatch batch = std::move(queue_.front().second);
    std::uint64_t last = queue_.front().first;
    queue_.pop_front();
    // Batches 3, 4 and 5 become one commit, and last ends at 5, so one success marks all three
    // written.
    while (!queue_.empty()) {
      batch.merge(std::move(queue_.front().second));
      last = queue_.front().first;
      queue_.pop_front();
    }
    // Read before unlocking: if the stop arrives during this commit, a failed batch is still put
    // back and gets one more try.
    const bool finalTry = stop_;
    lock.unlock();
    std::string problem = batch.empty() ? std::string() : commit_(batch);
    lock.lock();
    tried_ = last;
    if (problem.empty()) {
      written_ = last;
    } else if (!finalTry) {
      // Kept in front of anything flushed meanwhile, which merges over it.
      queue_.emplace_front(last, std::move(batch));
    }
    problem_ = std::move(problem);
    progress_.notify_all();
    if (finalTry && queue_.empty()) return;
    if (finalTry) continue;
  }
}

}  // namespace platform
