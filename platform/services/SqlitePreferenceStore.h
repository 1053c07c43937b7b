#pragma once
// The device preference store: one SQLite file holding the table
//   prefs(key TEXT PRIMARY KEY, kind INTEGER, ivalue INTEGER, svalue TEXT)
// with kind 0 for a 32-bit integer (in ivalue) and 1 for a string (in svalue), and one table
//   NAME(id INTEGER PRIMARY KEY, body TEXT NOT NULL)
// for each side table of rows (PreferenceRows), written in the same transaction as the keys.
//
// Everything is read into memory when the store opens; reads and writes use memory only.
// flush() hands every key and row changed or deleted since the last flush to a writer thread,
// which writes the flushes in order, each in one transaction, with a rollback journal and
// synchronous=FULL, so a crash at any moment leaves the file as of some complete flush.
// waitForWrites() returns once they are on the disk. A failing write is logged once, tried again
// until it lands, and its recovery is logged too. A file that cannot be used (not SQLite, corrupt, unreadable, a table of another
// shape, empty) is renamed to "<path>.bad-<YYYYMMDD-HHMMSS>" beside it, one error line naming both
// paths is logged, and the store starts empty at the original path. A file that reads well but
// cannot be written is set aside the same way, and its values go on in a new file at the path.
// Never throws.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/services/PreferenceWriter.h"
#include "platform/services/TablePreferenceStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

// $XDG_DATA_HOME/velmora/prefs.db, or ~/.local/share/velmora/prefs.db when XDG_DATA_HOME is
// unset, empty or relative.
std::filesystem::path defaultPreferencePath();

class SqlitePreferenceStore final : public TablePreferenceStore {
 public:
  // Opens (or creates, with its parent folders) the file at path. When the file can be neither
  // used nor set aside, or its folder cannot be made, the store still works in memory and every
  // flush() fails with a log line.
  explicit SqlitePreferenceStore(std::filesystem::path path = defaultPreferencePath());
  ~SqlitePreferenceStore() override;
  SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
  SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

  bool flush() override;
  bool waitForWrites() override;
  SaveStatus saveStatus() const override;
  std::uint64_t writtenFlushes() const override;

  const std::filesystem::path& path() const { return path_; }
  // Whether the file is open (false: memory only, flushes fail).
  bool isOpen() const { return db_ != nullptr; }
  // Where an unusable file found at open was moved to (empty when none was).
  const std::filesystem::path& setAsidePath() const { return setAside_; }

  // Deletes the file at path with its journal files (for a fresh start, --fresh-prefs). Returns
  // false when a file exists and could not be removed.
  static bool removeFiles(const std::filesystem::path& path);

  // The rows of one side table of the file, opened read-only: nothing is written, recovered or
  // set aside. Empty rows when the file has no such table; nullopt (with why in error) when the
  // file cannot be read.
  static std::optional<PreferenceRows::Rows> readRows(const std::filesystem::path& path, std::string_view table,
                                                      std::string* error);

  // Every value and side table of the file, opened read-only as readRows does (for a run that
  // cannot write where the file lies). Nothing for a file that is not there; nullopt (with why in
  // error) when the file cannot be read.
  struct Contents {
    PreferenceTable::Map values;
    PreferenceRows::Tables tables;
  };
  static std::optional<Contents> readFile(const std::filesystem::path& path, std::string* error);

 private:
  void open();
  // Opens and reads the file into table_; returns an empty string or what is wrong with it.
  std::string tryOpen(bool& busy);
  // The steps of tryOpen: each returns what is wrong with the file, empty when the step passes;
  // busy tells a file another process holds from a bad one.
  std::string failure(int rc, bool& busy) const;
  std::string checkIntegrity(bool& busy);
  std::string checkTable(bool& busy);
  std::string checkTableShape(bool& busy);
  static std::string readValues(sqlite3* db, PreferenceTable::Map& values, bool& busy);
  std::string prepareWrites(bool& busy);
  void closeDatabase();
  // Reads one side table of the file into rows; false when it is not of the side tables' shape.
  static bool readSideTable(sqlite3* db, const std::string& name, PreferenceRows::Rows& rows, std::string* problem);
  // On the writer's thread: one batch in one transaction; what went wrong, or empty.
  std::string commit(const PreferenceBatch& batch);
  int writeSideRows(const PreferenceBatch& batch);
  // Takes the writer's state into status_, logging a change.
  void reportStatus();
  // Reads every table of the file beside the preference table that has a side table's shape.
  void loadSideTables();
  // Moves the file at path_ (and its journals) aside; thenWhat ends the log line.
  bool setAsideBadFile(const std::string& problem, std::string_view thenWhat);

  std::filesystem::path path_;
  std::filesystem::path setAside_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* remove_ = nullptr;
  sqlite3_stmt* begin_ = nullptr;
  sqlite3_stmt* commit_ = nullptr;
  sqlite3_stmt* rollback_ = nullptr;
  // Tables of the file that have a side table's name but another shape: never written.
  std::set<std::string, std::less<>> unusableTables_;
  std::vector<std::string> otherTables_;  // found by the last open, beside the preference table
  SaveStatus status_;
  std::uint64_t flushes_ = 0;
  // Last: it is stopped (and writes what is left) before the statements go.
  std::unique_ptr<PreferenceWriter> writer_;
};

}  // namespace platform
