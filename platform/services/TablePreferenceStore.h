/*
 * Keys live in table_ and side-table rows in rows_, and each accessor forwards to one of the two.
 * They track their changes separately, and hasChanges() joins the answers for a derived flush().
 * After a successful write a derived store has to mark both as flushed.
 */
#pragma once
// A preference store whose reads and writes go to an in-memory PreferenceTable; a derived store
// decides only what flush() makes durable and where.
#include "platform/services/PreferenceStore.h"
#include "platform/services/PreferenceRows.h"
#include "platform/services/PreferenceTable.h"

namespace platform {

class TablePreferenceStore : public PreferenceStore {
 public:
  bool hasKey(std::string_view key) const override { return table_.has(key); }
  std::int32_t getInt(std::string_view key, std::int32_t fallback = 0) const override {
    return table_.getInt(key, fallback);
  }
  std::string getString(std::string_view key, std::string_view fallback = "") const override {
    return table_.getString(key, fallback);
  }
  void setInt(std::string_view key, std::int32_t value) override { table_.set(key, value); }
  void setString(std::string_view key, std::string_view value) override {
    // Makes an owned copy, so the caller's buffer need not outlive the call.
    table_.set(key, std::string(value));
  }
  void deleteKey(std::string_view key) override { table_.erase(key); }
  std::vector<std::pair<std::string, PreferenceValue>> entries() const override {
    return table_.entries();
  }
  bool setRow(std::string_view table, std::int64_t id, std::string_view text) override {
    return rows_.set(table, id, std::string(text));
  }
  void deleteRow(std::string_view table, std::int64_t id) override { rows_.erase(table, id); }
  std::map<std::int64_t, std::string> rows(std::string_view table) const override { return rows_.rows(table); }

 protected:
  // One changed row is enough even when no key changed, so a flush that tests this does not miss
  // row-only edits.
  bool hasChanges() const { return table_.hasChanges() || rows_.hasChanges(); }

  PreferenceTable table_;
  PreferenceRows rows_;
};

}  // namespace platform
