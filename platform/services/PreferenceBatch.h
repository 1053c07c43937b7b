#pragma once
// What one flush of a preference store writes: every key set (with its value) or deleted, and
// every record set or deleted. Later batches merge over earlier ones, so batches that wait
// behind a failing write go to the device together, in order.
#include <map>
#include <optional>
#include <string>

#include "platform/services/PreferenceTable.h"

namespace platform {

struct PreferenceBatch {
  std::map<std::string, std::optional<PreferenceValue>, std::less<>> keys;  // nullopt: deleted
  std::map<PreferenceTable::RecordKey, std::optional<std::string>> records;

  bool empty() const { return keys.empty() && records.empty(); }
  void merge(PreferenceBatch&& later) {
    for (auto& [key, value] : later.keys) keys.insert_or_assign(key, std::move(value));
    for (auto& [key, text] : later.records) records.insert_or_assign(key, std::move(text));
  }
  // Takes the table's changes since its last flush and marks them flushed.
  static PreferenceBatch takeChanges(PreferenceTable& table) {
    PreferenceBatch batch;
    for (const std::string& key : table.changedKeys()) {
      const auto it = table.values().find(key);
      batch.keys.emplace(key, it != table.values().end() ? std::optional(it->second) : std::nullopt);
    }
    for (const auto& key : table.changedRecords()) {
      const auto it = table.allRecords().find(key);
      batch.records.emplace(key, it != table.allRecords().end() ? std::optional(it->second) : std::nullopt);
    }
    table.markFlushed();
    return batch;
  }
};

}  // namespace platform
