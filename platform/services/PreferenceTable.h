#pragma once
// The in-memory table behind the preference stores: every key with its value, and the keys
// changed (set or deleted) since the last flush.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/services/PreferenceStore.h"

namespace platform {

class PreferenceTable {
 public:
  using Map = std::map<std::string, PreferenceValue, std::less<>>;

  bool has(std::string_view key) const { return values_.find(key) != values_.end(); }
  // The value's integer; the fallback when the key is missing or holds a string.
  std::int32_t getInt(std::string_view key, std::int32_t fallback) const;
  // The value's text; the fallback when the key is missing or holds an integer.
  std::string getString(std::string_view key, std::string_view fallback) const;
  void set(std::string_view key, PreferenceValue value);
  void erase(std::string_view key);

  const Map& values() const { return values_; }
  // Keys set or deleted since the last markFlushed(), sorted.
  const std::set<std::string, std::less<>>& changedKeys() const { return changed_; }
  bool hasChanges() const { return !changed_.empty(); }
  void markFlushed() { changed_.clear(); }
  // Replaces everything with what the device holds (nothing counts as changed).
  void load(Map values) {
    values_ = std::move(values);
    changed_.clear();
  }
  // Replaces everything with values the device does not hold yet (every key counts as changed).
  void loadUnsaved(Map values) {
    load(std::move(values));
    for (const auto& entry : values_) changed_.insert(entry.first);
  }
  std::vector<std::pair<std::string, PreferenceValue>> entries() const {
    return {values_.begin(), values_.end()};
  }

 private:
  Map values_;
  std::set<std::string, std::less<>> changed_;
};

}  // namespace platform
