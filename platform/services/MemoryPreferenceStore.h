#pragma once
// The test preference store: the same semantics as the device store, with no file. It keeps what
// the last flush made durable apart from the working values, so tests can tell a written value
// from a flushed one, and counts the flushes.
#include "platform/services/PreferenceStore.h"
#include "platform/services/PreferenceTable.h"

namespace platform {

class MemoryPreferenceStore final : public PreferenceStore {
 public:
  MemoryPreferenceStore() = default;
  // A store that starts with these values, as if they had been flushed before.
  explicit MemoryPreferenceStore(std::vector<std::pair<std::string, PreferenceValue>> initial);

  bool hasKey(std::string_view key) const override { return table_.has(key); }
  std::int32_t getInt(std::string_view key, std::int32_t fallback = 0) const override {
    return table_.getInt(key, fallback);
  }
  std::string getString(std::string_view key, std::string_view fallback = "") const override {
    return table_.getString(key, fallback);
  }
  void setInt(std::string_view key, std::int32_t value) override { table_.set(key, value); }
  void setString(std::string_view key, std::string_view value) override {
    table_.set(key, std::string(value));
  }
  void deleteKey(std::string_view key) override { table_.erase(key); }
  bool flush() override;
  std::vector<std::pair<std::string, PreferenceValue>> entries() const override {
    return table_.entries();
  }

  // How many times flush() was called (whether or not anything had changed).
  int flushCount() const { return flushCount_; }
  // Whether something was set or deleted since the last flush.
  bool hasUnflushedChanges() const { return table_.hasChanges(); }
  // Every key as of the last flush (what a device store would hold after a crash).
  std::vector<std::pair<std::string, PreferenceValue>> flushedEntries() const {
    return {flushed_.begin(), flushed_.end()};
  }

 private:
  PreferenceTable table_;
  PreferenceTable::Map flushed_;
  int flushCount_ = 0;
};

}  // namespace platform
