#pragma once
// The test preference store: the same semantics as the device store, with no file. It keeps what
// the last flush made durable apart from the working values, so tests can tell a written value
// from a flushed one, and counts the flushes.
#include "platform/services/TablePreferenceStore.h"

namespace platform {

class MemoryPreferenceStore final : public TablePreferenceStore {
 public:
  MemoryPreferenceStore() = default;
  // A store that starts with these values, as if they had been flushed before.
  explicit MemoryPreferenceStore(std::vector<std::pair<std::string, PreferenceValue>> initial);

  bool flush() override;

  // How many times flush() was called (whether or not anything had changed).
  int flushCount() const { return flushCount_; }
  // Whether something was set or deleted since the last flush.
  bool hasUnflushedChanges() const { return hasChanges(); }
  // Every key as of the last flush (what a device store would hold after a crash).
  std::vector<std::pair<std::string, PreferenceValue>> flushedEntries() const {
    return {flushed_.begin(), flushed_.end()};
  }
  // A side table's rows as of the last flush.
  PreferenceRows::Rows flushedRows(std::string_view table) const {
    const auto it = flushedRows_.find(table);
    return it != flushedRows_.end() ? it->second : PreferenceRows::Rows{};
  }

 private:
  PreferenceTable::Map flushed_;
  PreferenceRows::Tables flushedRows_;
  int flushCount_ = 0;
};

}  // namespace platform
