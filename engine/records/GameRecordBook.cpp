/*
 * Keeps game records as JSON text in numbered rows of the preference store and reads them back.
 * Row ids carry the order: the maps are sorted by id, so the last row is the newest and the first
 * is the next to be dropped.
 */
#include "engine/records/GameRecordBook.h"

#include <algorithm>
#include <limits>

#include <nlohmann/json.hpp>

#include "platform/services/Log.h"

namespace slots {

std::vector<GameRecord> GameRecordBook::recordsOf(const std::map<std::int64_t, std::string>& rows,
                                                  std::size_t count) {
  std::vector<GameRecord> out;
  // Walks from the newest id down, so skipped rows do not count and older ones fill their places;
  // the reverse below restores oldest first.
  for (auto it = rows.rbegin(); it != rows.rend() && out.size() < count; ++it) {
    const nlohmann::json parsed = nlohmann::json::parse(it->second, nullptr, false);
    std::optional<GameRecord> record = GameRecord::fromJson(parsed);
    if (!record || record->id != it->first) {
      platform::log::error("Game recall: the stored record " + std::to_string(it->first) + " cannot be read; it is skipped");
      continue;
    }
    out.push_back(std::move(*record));
  }
  std::reverse(out.begin(), out.end());
  return out;
}

std::optional<GameRecord> GameRecordBook::latest() const {
  std::vector<GameRecord> one = newest(1);
  if (one.empty()) return std::nullopt;
  return std::move(one.front());
}

bool GameRecordBook::hasNextId(const std::map<std::int64_t, std::string>& rows) {
  if (rows.empty()) return true;
  const std::int64_t last = rows.rbegin()->first;
  return last >= 0 && last < std::numeric_limits<std::int64_t>::max();
}

std::string GameRecordBook::setAside(const std::map<std::int64_t, std::string>& rows) {
  std::string name;
  int n = 0;
  do {
    name = std::string(kTable) + "_bad_" + std::to_string(++n);
  } while (!store_.rows(name).empty());
  for (const auto& [id, text] : rows) {
    store_.setRow(name, id, text);
    store_.deleteRow(kTable, id);
  }
  return name;
}

void GameRecordBook::write(GameRecord& record) {
  // A copy taken before anything is changed: it still holds the last id after setAside has emptied
  // the table, and it lacks a newly numbered record, so the trimming below cannot drop that one.
  auto rows = store_.rows(kTable);
  if (record.id == 0 && !hasNextId(rows)) {
    // Only an edited table gets here; numbering on from it would wrap round and overwrite games.
    const std::string aside = setAside(rows);
    platform::log::error("Game recall: the stored records end at the id " + std::to_string(rows.rbegin()->first) +
                         ", which leaves no id for the next game; they are set aside in the table " + aside +
                         " and the records begin again");
    rows.clear();
  }
  if (record.id == 0) record.id = rows.empty() ? 1 : rows.rbegin()->first + 1;
  store_.setRow(kTable, record.id, record.toJson().dump());
  // With keep_ at 100 and 100 rows stored, a new id makes kept 101 and the oldest row goes;
  // rewriting an existing row leaves it at 100.
  std::size_t kept = rows.size() + (rows.contains(record.id) ? 0 : 1);
  for (auto it = rows.begin(); kept > keep_ && it != rows.end(); ++it, --kept) store_.deleteRow(kTable, it->first);
}

}  // namespace slots
