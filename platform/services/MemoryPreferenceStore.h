#pragma once
// The test preference store: the same semantics as the device store, with no file. It keeps what
// the last flush made durable (keys and side tables) apart from the working values, so tests can
// tell a written value from a flushed one and start a new store from what a crash would leave,
// tells of every flush that wrote, counts the flushes, and can be told to fail its writes (a full
// disk).
#include <functional>

#include "platform/services/TablePreferenceStore.h"

namespace platform {

class MemoryPreferenceStore final : public TablePreferenceStore {
 public:
  MemoryPreferenceStore() = default;
  // A store that starts with these values, as if they had been flushed before.
  explicit MemoryPreferenceStore(std::vector<std::pair<std::string, PreferenceValue>> initial,
                                 PreferenceRows::Tables rows = {});

  bool flush() override;
  SaveStatus saveStatus() const override { return status_; }
  std::uint64_t writtenFlushes() const override { return written_; }

  // While set, every flush fails with this problem and keeps its changes for the next one.
  void failWrites(std::string problem) { failing_ = std::move(problem); }

  // How many times flush() was called (whether or not anything had changed).
  int flushCount() const { return flushCount_; }
  // Whether something was set or deleted since the last flush.
  bool hasUnflushedChanges() const { return hasChanges(); }
  // Every key as of the last flush (what a device store would hold after a crash).
  std::vector<std::pair<std::string, PreferenceValue>> flushedEntries() const {
    return {flushed_.begin(), flushed_.end()};
  }
  // Every side table as of the last flush.
  const PreferenceRows::Tables& flushedTables() const { return flushedTables_; }
  // Called after each flush that wrote, with the store as it then is: a test sees every state
  // the device could be left in.
  void onFlushed(std::function<void()> seen) { onFlushed_ = std::move(seen); }

 private:
  PreferenceTable::Map flushed_;
  PreferenceRows::Tables flushedTables_;
  std::function<void()> onFlushed_;
  std::uint64_t written_ = 0;
  std::string failing_;
  SaveStatus status_;
  int flushCount_ = 0;
};

}  // namespace platform
