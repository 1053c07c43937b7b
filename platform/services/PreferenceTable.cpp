/*
 * Looks up and edits typed values by key, recording the names of changed keys apart from the
 * values. Several edits of one key leave one record, and a flush takes the value the key has by
 * then.
 */
#include "platform/services/PreferenceTable.h"

namespace platform {

std::int32_t PreferenceTable::getInt(std::string_view key, std::int32_t fallback) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  const auto* v = std::get_if<std::int32_t>(&it->second);
  // A value of the other type reads as if the key were missing.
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
    // The variant comparison includes the type, so integer 1 and text "1" differ.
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
  // Recorded though the value is gone, so the flush can pass on the deletion.
  changed_.emplace(key);
}

}  // namespace platform
