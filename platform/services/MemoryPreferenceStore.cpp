/*
 * Keeps a second map that changes only when a flush succeeds, so edits still in the working table
 * can be told from durable ones.
 */
#include "platform/services/MemoryPreferenceStore.h"

namespace platform {

MemoryPreferenceStore::MemoryPreferenceStore(
    std::vector<std::pair<std::string, PreferenceValue>> initial) {
  PreferenceTable::Map values;
  for (auto& [key, value] : initial) values.insert_or_assign(std::move(key), std::move(value));
  flushed_ = values;
  table_.load(std::move(values));
}

bool MemoryPreferenceStore::flush() {
  ++flushCount_;
  status_ = {failing_.empty(), failing_};
  // Returning before markFlushed() leaves the changed keys and rows pending.
  if (!failing_.empty()) return false;
  written_ = static_cast<std::uint64_t>(flushCount_);
  flushed_ = table_.values();
  table_.markFlushed();
  rows_.markFlushed();
  return true;
}

}  // namespace platform
