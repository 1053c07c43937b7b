#pragma once
// What one flush of a preference store writes: every key set (with its value) or deleted, and
// every row of the side tables set or deleted. Later batches merge over earlier ones, so batches
// that wait behind a failing write go to the device together, in order.
#include <map>
#include <optional>
#include <string>

#include "platform/services/PreferenceRows.h"
#include "platform/services/PreferenceTable.h"

namespace platform {

struct PreferenceBatch {
  std::map<std::string, std::optional<PreferenceValue>, std::less<>> keys;  // nullopt: deleted
  std::map<PreferenceRows::RowKey, std::optional<std::string>> rows;

  bool empty() const { return keys.empty() && rows.empty(); }
  void merge(PreferenceBatch&& later) {
    for (auto& [key, value] : later.keys) keys.insert_or_assign(key, std::move(value));
    for (auto& [key, text] : later.rows) rows.insert_or_assign(key, std::move(text));
  }
  // Takes the changes since the last flush and marks them flushed.
  static PreferenceBatch takeChanges(PreferenceTable& table, PreferenceRows& rows) {
    PreferenceBatch batch;
    for (const std::string& key : table.changedKeys()) {
      const auto it = table.values().find(key);
      batch.keys.emplace(key, it != table.values().end() ? std::optional(it->second) : std::nullopt);
    }
    for (const auto& key : rows.changedRows()) {
      const PreferenceRows::Rows& in = rows.rows(key.first);
      const auto it = in.find(key.second);
      batch.rows.emplace(key, it != in.end() ? std::optional(it->second) : std::nullopt);
    }
    table.markFlushed();
    rows.markFlushed();
    return batch;
  }
};

}  // namespace platform
