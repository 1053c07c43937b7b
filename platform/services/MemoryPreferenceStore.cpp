/*
 * Simulates durable storage by copying the working tables into a second set on each successful
 * flush.
 */
#include "platform/services/MemoryPreferenceStore.h"

namespace platform {

MemoryPreferenceStore::MemoryPreferenceStore(std::vector<std::pair<std::string, PreferenceValue>> initial,
                                             PreferenceRows::Tables rows) {
  PreferenceTable::Map values;
  // For a repeated key the last value wins.
  for (auto& [key, value] : initial) values.insert_or_assign(std::move(key), std::move(value));
  flushed_ = values;
  table_.load(std::move(values));
  flushedTables_ = rows;
  rows_.load(std::move(rows));
}

bool MemoryPreferenceStore::flush() {
  // Failed flushes count too, so a failure followed by a success leaves written_ at 2.
  ++flushCount_;
  status_ = {failing_.empty(), failing_};
  if (!failing_.empty()) return false;
  written_ = static_cast<std::uint64_t>(flushCount_);
  flushed_ = table_.values();
  flushedTables_ = rows_.tables();
  table_.markFlushed();
  rows_.markFlushed();
  // Runs last, so the callback sees the flushed state complete.
  if (onFlushed_) onFlushed_();
  return true;
}

}  // namespace platform
