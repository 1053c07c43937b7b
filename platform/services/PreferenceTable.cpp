#include "platform/services/PreferenceTable.h"

#include <cstdint>

namespace platform {

std::int32_t PreferenceTable::getInt(std::string_view key, std::int32_t fallback) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  const auto* v = std::get_if<std::int32_t>(&it->second);
  return v != nullptr ? *v : fallback;
}

std::string PreferenceTable::getString(std::string_view key, std::string_view fallback) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return std::string(fallback);
  const auto* v = std::get_if<std::string>(&it->second);
  return v != nullptr ? *v : std::string(fallback);
}

void PreferenceTable::set(std::string_view key, PreferenceValue value) {
  const auto it = values_.find(key);
  if (it != values_.end()) {
    if (it->second == value) return;  // nothing changes, nothing to write
    it->second = std::move(value);
  } else {
    values_.emplace(std::string(key), std::move(value));
  }
  changed_.emplace(key);
}

void PreferenceTable::erase(std::string_view key) {
  const auto it = values_.find(key);
  if (it == values_.end()) return;
  values_.erase(it);
  changed_.emplace(key);
}

void PreferenceTable::setRecord(std::string_view list, std::int64_t id, std::string text) {
  RecordKey key{std::string(list), id};
  const auto it = records_.find(key);
  if (it != records_.end()) {
    if (it->second == text) return;
    it->second = std::move(text);
  } else {
    records_.emplace(key, std::move(text));
  }
  changedRecords_.insert(std::move(key));
}

void PreferenceTable::eraseRecord(std::string_view list, std::int64_t id) {
  RecordKey key{std::string(list), id};
  if (records_.erase(key) == 0) return;
  changedRecords_.insert(std::move(key));
}

std::vector<std::pair<std::int64_t, std::string>> PreferenceTable::records(std::string_view list) const {
  std::vector<std::pair<std::int64_t, std::string>> out;
  const std::string name(list);
  for (auto it = records_.lower_bound({name, INT64_MIN}); it != records_.end() && it->first.first == name; ++it)
    out.emplace_back(it->first.second, it->second);
  return out;
}

}  // namespace platform
