#pragma once
// The in-memory side tables of a preference store: named tables of rows, each an integer id
// with a text, and the rows changed (set or deleted) since the last flush. A store writes them
// in the same flush, and so in the same transaction, as its keys: a record kept beside the
// balance is durable exactly when the balance is.
//
// Table names are identifiers (a letter or '_', then letters, digits or '_'), since they
// become names of tables in the file; any other name is refused.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

class PreferenceRows {
 public:
  using Rows = std::map<std::int64_t, std::string>;
  using Tables = std::map<std::string, Rows, std::less<>>;
  using RowKey = std::pair<std::string, std::int64_t>;

  static bool isTableName(std::string_view name);

  // false (and nothing changed) for a table name that is not an identifier.
  bool set(std::string_view table, std::int64_t id, std::string text);
  void erase(std::string_view table, std::int64_t id);
  // The table's rows by id; empty for a table never written.
  const Rows& rows(std::string_view table) const;

  const Tables& tables() const { return tables_; }
  const std::set<RowKey>& changedRows() const { return changed_; }
  bool hasChanges() const { return !changed_.empty(); }
  void markFlushed() { changed_.clear(); }
  // Replaces everything with what the device holds (nothing counts as changed).
  void load(Tables tables) {
    tables_ = std::move(tables);
    changed_.clear();
  }
  // Replaces everything with rows the device does not hold yet (every row counts as changed).
  void loadUnsaved(Tables tables);

 private:
  Tables tables_;
  std::set<RowKey> changed_;
};

}  // namespace platform
