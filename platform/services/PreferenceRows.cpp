/*
 * Edits the side tables in memory and notes the table and id of each row that really changed. The
 * notes hold no text: whoever flushes looks the row up again, and a noted row that is gone counts
 * as deleted.
 */
#include "platform/services/PreferenceRows.h"

namespace platform {

bool PreferenceRows::isTableName(std::string_view name) {
  if (name.empty()) return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const char c = name[i];
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
    if (!letter && (i == 0 || c < '0' || c > '9')) return false;
  }
  return true;
}

bool PreferenceRows::set(std::string_view table, std::int64_t id, std::string text) {
  if (!isTableName(table)) return false;
  auto it = tables_.find(table);
  if (it == tables_.end()) it = tables_.emplace(std::string(table), Rows{}).first;
  // try_emplace leaves text unmoved when the id exists, so it can still be compared and moved
  // below.
  auto [row, added] = it->second.try_emplace(id, std::move(text));
  if (!added) {
    if (row->second == text) return true;  // nothing changes, nothing to write
    row->second = std::move(text);
  }
  changed_.emplace(it->first, id);
  return true;
}

void PreferenceRows::erase(std::string_view table, std::int64_t id) {
  const auto it = tables_.find(table);
  if (it == tables_.end() || it->second.erase(id) == 0) return;
  changed_.emplace(it->first, id);
}

// The reference for an unknown table is to a shared empty map, so reading creates no table.
const PreferenceRows::Rows& PreferenceRows::rows(std::string_view table) const {
  static const Rows none;
  const auto it = tables_.find(table);
  return it != tables_.end() ? it->second : none;
}

void PreferenceRows::loadUnsaved(Tables tables) {
  load(std::move(tables));
  for (const auto& [name, rows] : tables_) {
    for (const auto& row : rows) changed_.emplace(name, row.first);
  }
}

}  // namespace platform
