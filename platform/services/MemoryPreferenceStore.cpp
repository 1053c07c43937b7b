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
  flushed_ = table_.values();
  flushedRows_ = rows_.tables();
  table_.markFlushed();
  rows_.markFlushed();
  return true;
}

}  // namespace platform
