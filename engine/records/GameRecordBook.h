#pragma once
// The newest game records, kept in a side table of the preference store (one row a record, its
// id the record's). A record is written to the store's memory; the next flush (the one that
// saves the balance it belongs to) makes it durable in the same transaction. Only the newest
// `keep` records stay.
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/records/GameRecord.h"
#include "platform/services/PreferenceStore.h"

namespace slots {

class GameRecordBook {
 public:
  static constexpr const char* kTable = "game_recall";
  static constexpr std::size_t kKeep = 100;

  explicit GameRecordBook(platform::PreferenceStore& store, std::size_t keep = kKeep) : store_(store), keep_(keep) {}

  // The newest `count` records, oldest first; rows that do not read as records are skipped.
  std::vector<GameRecord> newest(std::size_t count) const { return recordsOf(store_.rows(kTable), count); }
  // The same, of rows read elsewhere.
  static std::vector<GameRecord> recordsOf(const std::map<std::int64_t, std::string>& rows, std::size_t count);
  std::vector<GameRecord> all() const { return newest(keep_); }
  std::optional<GameRecord> latest() const;
  // Writes the record (a new one gets the next id) and drops the oldest beyond `keep`. A table
  // whose ids leave no next one (ids are 1, 2, ...; an edited file may end at the largest
  // integer, or below zero) is damaged: its rows are set aside in a table of their own, with a
  // log line, and the new record is the first again.
  void write(GameRecord& record);

 private:
  static bool hasNextId(const std::map<std::int64_t, std::string>& rows);
  // Moves the rows into the first empty table game_recall_bad_N; returns its name.
  std::string setAside(const std::map<std::int64_t, std::string>& rows);

  platform::PreferenceStore& store_;
  std::size_t keep_;
};

}  // namespace slots
