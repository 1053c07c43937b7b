#pragma once
// A preference store whose reads and writes go to an in-memory PreferenceTable; a derived store
// decides only what flush() makes durable and where.
#include "platform/services/PreferenceStore.h"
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
    table_.set(key, std::string(value));
  }
  void deleteKey(std::string_view key) override { table_.erase(key); }
  std::vector<std::pair<std::string, PreferenceValue>> entries() const override {
    return table_.entries();
  }
  void setRecord(std::string_view list, std::int64_t id, std::string_view text) override {
    table_.setRecord(list, id, std::string(text));
  }
  void deleteRecord(std::string_view list, std::int64_t id) override { table_.eraseRecord(list, id); }
  std::vector<std::pair<std::int64_t, std::string>> records(std::string_view list) const override {
    return table_.records(list);
  }

 protected:
  PreferenceTable table_;
};

}  // namespace platform
