#pragma once
// A preference store that tells of every save of the store it wraps: before each flush one JSON
// line with what the flush is to write, and after it one line saying whether it completed.
//
//   {"t": 12.5, "save": "begin", "set": {"Tamberlyn_credits": 4980}, "deleted": []}
//   {"t": 12.5, "save": "done"}          ("failed" when the flush failed)
//
// Each line reaches the stream whole before the next step runs, so a run killed at any moment
// leaves every line up to that moment. With the machine's events on the same stream (--events),
// a crash test can tell which saves completed and what each one was for.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "platform/services/PreferenceStore.h"

namespace velmora {

class SaveJournal final : public platform::PreferenceStore {
 public:
  // now gives the "t" of each line (the stage's frame time).
  SaveJournal(std::shared_ptr<platform::PreferenceStore> inner, std::ostream& out, std::function<double()> now);

  bool hasKey(std::string_view key) const override { return inner_->hasKey(key); }
  std::int32_t getInt(std::string_view key, std::int32_t fallback = 0) const override {
    return inner_->getInt(key, fallback);
  }
  std::string getString(std::string_view key, std::string_view fallback = "") const override {
    return inner_->getString(key, fallback);
  }
  void setInt(std::string_view key, std::int32_t value) override;
  void setString(std::string_view key, std::string_view value) override;
  void deleteKey(std::string_view key) override;
  bool flush() override;
  std::vector<std::pair<std::string, platform::PreferenceValue>> entries() const override { return inner_->entries(); }
  // Rows go to the next flush with the keys; the lines name the keys only.
  bool setRow(std::string_view table, std::int64_t id, std::string_view text) override {
    return inner_->setRow(table, id, text);
  }
  void deleteRow(std::string_view table, std::int64_t id) override { inner_->deleteRow(table, id); }
  std::map<std::int64_t, std::string> rows(std::string_view table) const override { return inner_->rows(table); }

 private:
  std::shared_ptr<platform::PreferenceStore> inner_;
  std::ostream& out_;
  std::function<double()> now_;
  // Every key set or deleted (nullopt) since the last flush that completed.
  std::map<std::string, std::optional<platform::PreferenceValue>, std::less<>> pending_;
};

}  // namespace velmora
