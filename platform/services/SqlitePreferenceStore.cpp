#include "platform/services/SqlitePreferenceStore.h"

#include <pwd.h>
#include <sqlite3.h>
#include <time.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <fmt/format.h>
#include <fstream>
#include <algorithm>
#include <limits>
#include <string_view>
#include <system_error>

#include "platform/services/Log.h"

namespace fs = std::filesystem;

namespace platform {

namespace {

constexpr int kBusyTimeoutMs = 1000;
constexpr std::array<std::string_view, 3> kCompanionSuffixes = {"-journal", "-wal", "-shm"};

// A statement prepared for one use.
class Statement {
 public:
  Statement(sqlite3* db, const char* sql) { rc_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  bool ok() const { return rc_ == SQLITE_OK && stmt_ != nullptr; }
  int rc() const { return rc_; }
  sqlite3_stmt* get() const { return stmt_; }

 private:
  sqlite3_stmt* stmt_ = nullptr;
  int rc_ = SQLITE_ERROR;
};

std::string columnText(sqlite3_stmt* stmt, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
  const int bytes = sqlite3_column_bytes(stmt, column);
  return text != nullptr ? std::string(text, static_cast<std::size_t>(bytes)) : std::string();
}

bool isBusy(int rc) { return (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED; }

std::string describe(sqlite3* db, int rc) {
  std::string message = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
  return fmt::format("cannot be used ({})", message);
}

// What is wrong, with busy telling a file another process holds from a bad one.
std::string failureOf(sqlite3* db, int rc, bool& busy) {
  busy = isBusy(rc);
  return describe(db, rc);
}

// Runs a constant statement to its end; with firstText, returns the first column of its first row.
int run(sqlite3* db, const char* sql, std::string* firstText = nullptr) {
  Statement s(db, sql);
  if (!s.ok()) return s.rc() != SQLITE_OK ? s.rc() : SQLITE_ERROR;
  bool first = true;
  for (;;) {
    const int rc = sqlite3_step(s.get());
    if (rc == SQLITE_DONE) return SQLITE_OK;
    if (rc != SQLITE_ROW) return rc;
    if (first && firstText != nullptr) *firstText = columnText(s.get(), 0);
    first = false;
  }
}

std::string localStamp() {
  const time_t t = time(nullptr);
  struct tm local{};
  localtime_r(&t, &local);
  std::array<char, 32> buffer{};
  strftime(buffer.data(), buffer.size(), "%Y%m%d-%H%M%S", &local);
  return buffer.data();
}

bool pathExists(const fs::path& p) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(p, ec));
}

// Whether the file starts as every SQLite database does. Checked before SQLite sees the file, so
// that it never rolls a journal lying beside it into something that is not a database.
// A file that cannot be read counts as having it: SQLite then reports why it cannot be opened.
bool hasSqliteHeader(const fs::path& p) {
  static constexpr char kMagic[] = "SQLite format 3";  // and its terminating NUL: 16 bytes
  std::ifstream in(p, std::ios::binary);
  if (!in.is_open()) return true;
  std::array<char, sizeof kMagic> head{};
  if (!in.read(head.data(), head.size())) return false;
  return std::equal(head.begin(), head.end(), kMagic);
}

fs::path withSuffix(const fs::path& p, std::string_view suffix) {
  fs::path out = p;
  out += std::string(suffix);
  return out;
}

}  // namespace

fs::path defaultPreferencePath() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg != nullptr && *xdg != '\0' && fs::path(xdg).is_absolute())
    return fs::path(xdg) / "velmora" / "prefs.db";
  std::string home;
  if (const char* h = std::getenv("HOME"); h != nullptr && *h != '\0') {
    home = h;
  } else {
    struct passwd pw{};
    struct passwd* found = nullptr;
    std::array<char, 4096> buffer{};
    if (getpwuid_r(getuid(), &pw, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
        found->pw_dir != nullptr)
      home = found->pw_dir;
  }
  if (home.empty()) return fs::path("velmora") / "prefs.db";
  return fs::path(home) / ".local" / "share" / "velmora" / "prefs.db";
}

SqlitePreferenceStore::SqlitePreferenceStore(fs::path path)
    : path_(std::move(path)),
      writer_(std::make_unique<PreferenceWriter>([this](const PreferenceBatch& b) { return commit(b); })) {
  open();
}

SqlitePreferenceStore::~SqlitePreferenceStore() {
  writer_.reset();  // what is still queued is written first
  closeDatabase();
}

void SqlitePreferenceStore::closeDatabase() {
  for (sqlite3_stmt** s : {&upsert_, &remove_, &begin_, &commit_, &rollback_}) {
    sqlite3_finalize(*s);
    *s = nullptr;
  }
  if (db_ != nullptr) sqlite3_close_v2(db_);
  db_ = nullptr;
}

void SqlitePreferenceStore::open() {
  std::error_code ec;
  const fs::path parent = path_.parent_path();
  if (!parent.empty()) fs::create_directories(parent, ec);
  if (ec) {
    log::error(fmt::format("Preferences: cannot create the folder {} ({}); preferences will not be saved",
                           parent.string(), ec.message()));
    return;
  }

  std::string problem;
  const fs::file_status status = fs::status(path_, ec);
  if (fs::exists(status)) {
    if (!fs::is_regular_file(status))
      problem = "is not a regular file";
    else if (fs::file_size(path_, ec) == 0 && !ec)
      problem = "is an empty file";
    else if (!hasSqliteHeader(path_))
      problem = "is not an SQLite database";
  }
  // A file that reads well but cannot be written (write-protected, or a header asking for a
  // newer format) holds good values that no save would ever reach: it is set aside and its
  // values move to a new file, so the player keeps them and later saves land.
  PreferenceTable::Map carried;
  PreferenceRows::Tables carriedRows;
  bool readOnly = false;
  if (problem.empty()) {
    bool busy = false;
    problem = tryOpen(busy);
    if (problem.empty() && sqlite3_db_readonly(db_, "main") != 1) return;
    closeDatabase();
    if (problem.empty()) {
      readOnly = true;
      carried = table_.values();
      carriedRows = rows_.tables();
      problem = "cannot be written (the database is read-only)";
    } else {
      table_.load({});
      rows_.load({});
      if (busy) {
        log::error(fmt::format("Preferences: {} is locked by another process; preferences will not be saved",
                               path_.string()));
        return;
      }
    }
  }

  // A read-only file that cannot be moved keeps its values in memory for this run.
  if (!setAsideBadFile(problem,
                       readOnly ? "carrying its values over to a new file" : "starting with empty preferences"))
    return;
  bool busy = false;
  const std::string again = tryOpen(busy);
  if (!again.empty()) {
    closeDatabase();
    table_.load(std::move(carried));
    rows_.load(std::move(carriedRows));
    log::error(
        fmt::format("Preferences: a new file {} {}; preferences will not be saved", path_.string(), again));
    return;
  }
  if (readOnly) {
    table_.loadUnsaved(std::move(carried));
    rows_.loadUnsaved(std::move(carriedRows));
    flush();
  }
}

std::string SqlitePreferenceStore::tryOpen(bool& busy) {
  busy = false;
  const int rc = sqlite3_open_v2(path_.c_str(), &db_,
                                 SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  if (rc != SQLITE_OK) return describe(db_, rc);
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_timeout(db_, kBusyTimeoutMs);

  // Everything is checked before anything is written: a file found bad is set aside as it was.
  PreferenceTable::Map values;
  std::string problem = checkIntegrity(busy);
  if (problem.empty()) problem = checkTable(busy);
  if (problem.empty()) problem = readValues(db_, values, busy);
  if (problem.empty()) problem = prepareWrites(busy);
  if (problem.empty()) {
    table_.load(std::move(values));
    loadSideTables();
  }
  return problem;
}

void SqlitePreferenceStore::loadSideTables() {
  PreferenceRows::Tables sideTables;
  unusableTables_.clear();
  for (const std::string& name : otherTables_) {
    if (!PreferenceRows::isTableName(name)) continue;  // not one of ours: left alone
    // A table of another shape is not one of ours: it stays as it is, and is reported only if
    // rows are ever saved under its name.
    if (!readSideTable(db_, name, sideTables[name], nullptr)) {
      sideTables.erase(name);
      unusableTables_.insert(name);
    }
  }
  rows_.load(std::move(sideTables));
}

std::string SqlitePreferenceStore::failure(int rc, bool& busy) const { return failureOf(db_, rc, busy); }

std::string SqlitePreferenceStore::checkIntegrity(bool& busy) {
  // (A hot journal left by a crash is rolled back by this first read, as recovery must.)
  std::string integrity;
  if (const int rc = run(db_, "PRAGMA integrity_check", &integrity); rc != SQLITE_OK) return failure(rc, busy);
  if (integrity != "ok") return fmt::format("is corrupt ({})", integrity);
  return {};
}

// The preference table, made in a new file; a file with other tables, or with triggers, is not
// the game's.
std::string SqlitePreferenceStore::checkTable(bool& busy) {
  int rc = SQLITE_OK;
  bool hasPrefs = false;
  bool hasOtherTables = false;
  otherTables_.clear();
  bool hasTriggers = false;
  {
    Statement tables(db_, "SELECT type, name FROM sqlite_master WHERE type IN ('table', 'trigger')");
    if (!tables.ok()) return failure(tables.rc(), busy);
    while ((rc = sqlite3_step(tables.get())) == SQLITE_ROW) {
      const std::string name = columnText(tables.get(), 1);
      if (columnText(tables.get(), 0) == "trigger")
        hasTriggers = true;
      else if (name == "prefs")
        hasPrefs = true;
      else if (!name.starts_with("sqlite_")) {
        hasOtherTables = true;
        otherTables_.push_back(name);
      }
    }
    if (rc != SQLITE_DONE) return failure(rc, busy);
  }
  // The store writes no triggers; one found in the file could change or drop what a flush
  // writes while the flush reports success.
  if (hasTriggers) return "holds triggers, which this game never writes";
  if (hasPrefs) return checkTableShape(busy);
  if (hasOtherTables) return "holds other tables and no preference table";
  rc = run(db_,
           "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, ivalue INTEGER, "
           "svalue TEXT)");
  return rc == SQLITE_OK ? std::string() : failure(rc, busy);
}

std::string SqlitePreferenceStore::checkTableShape(bool& busy) {
  struct Column {
    std::string_view name, type;
    int pk;
  };
  constexpr std::array<Column, 4> expected = {
      {{"key", "TEXT", 1}, {"kind", "INTEGER", 0}, {"ivalue", "INTEGER", 0}, {"svalue", "TEXT", 0}}};
  Statement info(db_, "PRAGMA table_info(prefs)");
  if (!info.ok()) return failure(info.rc(), busy);
  std::size_t n = 0;
  bool shapeOk = true;
  int rc = SQLITE_OK;
  while ((rc = sqlite3_step(info.get())) == SQLITE_ROW) {
    if (n >= expected.size()) {
      shapeOk = false;
      ++n;
      continue;
    }
    std::string type = columnText(info.get(), 2);
    for (char& c : type) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (columnText(info.get(), 1) != expected[n].name || type != expected[n].type ||
        sqlite3_column_int(info.get(), 5) != expected[n].pk)
      shapeOk = false;
    ++n;
  }
  if (rc != SQLITE_DONE) return failure(rc, busy);
  if (!shapeOk || n != expected.size()) return "has a preference table of another shape";
  return {};
}

std::string SqlitePreferenceStore::readValues(sqlite3* db, PreferenceTable::Map& values, bool& busy) {
  Statement rows(db, "SELECT key, kind, ivalue, svalue FROM prefs");
  if (!rows.ok()) return failureOf(db, rows.rc(), busy);
  int rc = SQLITE_OK;
  while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW) {
    sqlite3_stmt* r = rows.get();
    if (sqlite3_column_type(r, 0) != SQLITE_TEXT) return "holds a key that is not text";
    std::string key = columnText(r, 0);
    const std::int64_t kind = sqlite3_column_type(r, 1) == SQLITE_INTEGER ? sqlite3_column_int64(r, 1) : -1;
    if (kind == 0) {
      const std::int64_t v = sqlite3_column_int64(r, 2);
      if (sqlite3_column_type(r, 2) != SQLITE_INTEGER || v < std::numeric_limits<std::int32_t>::min() ||
          v > std::numeric_limits<std::int32_t>::max())
        return fmt::format("holds a bad integer value for the key \"{}\"", key);
      values.emplace(std::move(key), static_cast<std::int32_t>(v));
    } else if (kind == 1) {
      if (sqlite3_column_type(r, 3) != SQLITE_TEXT)
        return fmt::format("holds a bad string value for the key \"{}\"", key);
      std::string text = columnText(r, 3);
      values.emplace(std::move(key), std::move(text));
    } else {
      return fmt::format("holds a value of unknown kind for the key \"{}\"", key);
    }
  }
  return rc == SQLITE_DONE ? std::string() : failureOf(db, rc, busy);
}

std::string SqlitePreferenceStore::prepareWrites(bool& busy) {
  // A rollback journal with full syncs: a transaction is in the file completely or not at all,
  // also across a crash or power loss.
  std::string mode;
  int rc = run(db_, "PRAGMA journal_mode=DELETE", &mode);
  if (rc != SQLITE_OK) return failure(rc, busy);
  if (mode != "delete") return fmt::format("cannot use a rollback journal (journal mode {})", mode);
  if ((rc = run(db_, "PRAGMA synchronous=FULL")) != SQLITE_OK) return failure(rc, busy);

  const std::pair<sqlite3_stmt**, const char*> statements[] = {
      {&upsert_,
       "INSERT INTO prefs(key, kind, ivalue, svalue) VALUES (?1, ?2, ?3, ?4) ON CONFLICT(key) DO UPDATE SET "
       "kind = excluded.kind, ivalue = excluded.ivalue, svalue = excluded.svalue"},
      {&remove_, "DELETE FROM prefs WHERE key = ?1"},
      {&begin_, "BEGIN IMMEDIATE"},
      {&commit_, "COMMIT"},
      {&rollback_, "ROLLBACK"},
  };
  for (const auto& [stmt, sql] : statements) {
    rc = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr);
    if (rc != SQLITE_OK) return failure(rc, busy);
  }
  return {};
}

bool SqlitePreferenceStore::readSideTable(sqlite3* db, const std::string& name, PreferenceRows::Rows& rows,
                                          std::string* problem) {
  {
    Statement info(db, fmt::format("PRAGMA table_info(\"{}\")", name).c_str());
    if (!info.ok()) return false;
    std::vector<std::string> columns;
    bool idIsKey = false;
    int rc;
    while ((rc = sqlite3_step(info.get())) == SQLITE_ROW) {
      std::string type = columnText(info.get(), 2);
      for (char& c : type) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      columns.push_back(columnText(info.get(), 1) + " " + type);
      if (columns.size() == 1) idIsKey = sqlite3_column_int(info.get(), 5) == 1;
    }
    if (rc != SQLITE_DONE) return false;
    if (columns.empty()) return true;  // no such table
    if (columns != std::vector<std::string>{"id INTEGER", "body TEXT"} || !idIsKey) {
      if (problem) *problem = fmt::format("holds a table \"{}\" of another shape", name);
      return false;
    }
  }
  Statement select(db, fmt::format("SELECT id, body FROM \"{}\"", name).c_str());
  if (!select.ok()) return false;
  int rc;
  while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
    // A row that is not text is not one this game wrote: it is skipped, the rest still count.
    if (sqlite3_column_type(select.get(), 1) != SQLITE_TEXT) continue;
    rows.emplace(sqlite3_column_int64(select.get(), 0), columnText(select.get(), 1));
  }
  return rc == SQLITE_DONE;
}

namespace {

using ReadOnlyDatabase = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;

// The file opened for reading only (nothing is written, recovered or set aside); null, with why
// in error, when it cannot be.
ReadOnlyDatabase openReadOnly(const fs::path& path, std::string& error) {
  ReadOnlyDatabase none(nullptr, sqlite3_close_v2);
  if (!hasSqliteHeader(path)) {
    error = "it is not an SQLite database";
    return none;
  }
  sqlite3* db = nullptr;
  const int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
  ReadOnlyDatabase opened(db, sqlite3_close_v2);
  if (rc != SQLITE_OK) {
    error = describe(db, rc);
    return none;
  }
  sqlite3_busy_timeout(db, kBusyTimeoutMs);
  return opened;
}

}  // namespace

std::optional<PreferenceRows::Rows> SqlitePreferenceStore::readRows(const fs::path& path, std::string_view table,
                                                                    std::string* error) {
  auto fail = [error](std::string why) -> std::optional<PreferenceRows::Rows> {
    if (error) *error = std::move(why);
    return std::nullopt;
  };
  if (!PreferenceRows::isTableName(table)) return fail(fmt::format("\"{}\" is not a table name", table));
  std::string problem;
  const ReadOnlyDatabase db = openReadOnly(path, problem);
  if (!db) return fail(problem);
  PreferenceRows::Rows rows;
  if (!readSideTable(db.get(), std::string(table), rows, &problem))
    return fail(problem.empty() ? describe(db.get(), sqlite3_errcode(db.get())) : problem);
  return rows;
}

std::optional<SqlitePreferenceStore::Contents> SqlitePreferenceStore::readFile(const fs::path& path,
                                                                               std::string* error) {
  auto fail = [error](std::string why) -> std::optional<Contents> {
    if (error) *error = std::move(why);
    return std::nullopt;
  };
  if (!pathExists(path)) return Contents{};
  std::string problem;
  const ReadOnlyDatabase db = openReadOnly(path, problem);
  if (!db) return fail(problem);
  Contents contents;
  bool busy = false;
  if (problem = readValues(db.get(), contents.values, busy); !problem.empty()) return fail(problem);
  Statement tables(db.get(), "SELECT name FROM sqlite_master WHERE type = 'table'");
  if (!tables.ok()) return fail(describe(db.get(), tables.rc()));
  int rc;
  while ((rc = sqlite3_step(tables.get())) == SQLITE_ROW) {
    const std::string name = columnText(tables.get(), 0);
    if (name == "prefs" || !PreferenceRows::isTableName(name)) continue;
    // Tables of another shape are not the game's, as when the store opens the file.
    PreferenceRows::Rows rows;
    if (readSideTable(db.get(), name, rows, nullptr)) contents.tables.emplace(name, std::move(rows));
  }
  if (rc != SQLITE_DONE) return fail(describe(db.get(), rc));
  return contents;
}

// Writes the batch's rows of the side tables inside its transaction; SQLITE_DONE when every one
// was written. (Rows of a table the file holds in another shape were left out by flush.)
int SqlitePreferenceStore::writeSideRows(const PreferenceBatch& batch) {
  auto it = batch.rows.begin();
  while (it != batch.rows.end()) {
    const std::string& name = it->first.first;
    int rc = run(db_, fmt::format("CREATE TABLE IF NOT EXISTS \"{}\"(id INTEGER PRIMARY KEY, body TEXT NOT NULL)",
                                  name).c_str());
    if (rc != SQLITE_OK) return rc;
    Statement put(db_, fmt::format("INSERT OR REPLACE INTO \"{}\"(id, body) VALUES (?1, ?2)", name).c_str());
    Statement remove(db_, fmt::format("DELETE FROM \"{}\" WHERE id = ?1", name).c_str());
    if (!put.ok()) return put.rc();
    if (!remove.ok()) return remove.rc();
    for (; it != batch.rows.end() && it->first.first == name; ++it) {
      const std::optional<std::string>& text = it->second;
      sqlite3_stmt* s = text ? put.get() : remove.get();
      sqlite3_bind_int64(s, 1, it->first.second);
      if (text) sqlite3_bind_text(s, 2, text->data(), static_cast<int>(text->size()), SQLITE_STATIC);
      rc = sqlite3_step(s);
      sqlite3_reset(s);
      sqlite3_clear_bindings(s);
      if (rc != SQLITE_DONE) return rc;
    }
  }
  return SQLITE_DONE;
}

bool SqlitePreferenceStore::setAsideBadFile(const std::string& problem, std::string_view thenWhat) {
  if (!pathExists(path_)) {
    log::error(fmt::format("Preferences: {} {}; preferences will not be saved", path_.string(), problem));
    return false;
  }
  const std::string base = path_.string() + ".bad-" + localStamp();
  fs::path target = base;
  for (int n = 2; pathExists(target) || pathExists(withSuffix(target, "-journal")); ++n)
    target = fmt::format("{}-{}", base, n);

  std::error_code ec;
  fs::rename(path_, target, ec);
  if (ec) {
    log::error(fmt::format("Preferences: {} {} and could not be moved to {} ({}); preferences will not be saved",
                           path_.string(), problem, target.string(), ec.message()));
    return false;
  }
  // The journal files belong to the bad file: a stale journal must never meet the new file.
  for (std::string_view suffix : kCompanionSuffixes) {
    const fs::path companion = withSuffix(path_, suffix);
    if (!pathExists(companion)) continue;
    fs::rename(companion, withSuffix(target, suffix), ec);
    if (ec) fs::remove_all(companion, ec);
    if (pathExists(companion)) {
      log::error(fmt::format("Preferences: {} {}; moved it to {} but could not move {} ({}); preferences will "
                             "not be saved",
                             path_.string(), problem, target.string(), companion.string(), ec.message()));
      return false;
    }
  }
  setAside_ = target;
  log::error(fmt::format("Preferences: {} {}; moved it to {} and {}", path_.string(), problem, target.string(),
                         thenWhat));
  return true;
}

bool SqlitePreferenceStore::flush() {
  ++flushes_;
  PreferenceBatch batch = PreferenceBatch::takeChanges(table_, rows_);
  for (auto it = batch.rows.begin(); it != batch.rows.end();) {
    if (!unusableTables_.contains(it->first.first)) {
      ++it;
      continue;
    }
    log::error(fmt::format("Preferences: rows for the table \"{}\" are not saved: the file holds a table of "
                           "that name of another shape",
                           it->first.first));
    const std::string name = it->first.first;
    while (it != batch.rows.end() && it->first.first == name) it = batch.rows.erase(it);
  }
  writer_->submit(std::move(batch));
  reportStatus();
  return status_.ok;
}

bool SqlitePreferenceStore::waitForWrites() {
  writer_->waitForAll();
  reportStatus();
  return writer_->written() >= flushes_;
}

std::uint64_t SqlitePreferenceStore::writtenFlushes() const { return writer_->written(); }

// As the writer stands now: a retry that landed by itself is seen at once.
PreferenceStore::SaveStatus SqlitePreferenceStore::saveStatus() const {
  std::string problem = writer_->problem();
  // A file that never opened is never written: the store said so once, when it opened.
  return {problem.empty(), std::move(problem), isOpen()};
}

// Said once when saving starts failing and once when it works again, however many saves fail
// in between.
void SqlitePreferenceStore::reportStatus() {
  std::string problem = writer_->problem();
  if (problem.empty() == status_.ok && problem == status_.problem) return;
  if (!problem.empty() && status_.ok && isOpen()) {
    log::error(fmt::format("Preferences: saving to {} failed ({}); the changes are kept and saving is tried again",
                           path_.string(), problem));
  } else if (problem.empty()) {
    log::info(fmt::format("Preferences: saving to {} works again; every change is saved", path_.string()));
  }
  status_ = {problem.empty(), std::move(problem)};
}

std::string SqlitePreferenceStore::commit(const PreferenceBatch& batch) {
  if (db_ == nullptr) return "the preference file could not be opened";
  auto stepOnce = [](sqlite3_stmt* s) {
    const int rc = sqlite3_step(s);
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    return rc;
  };
  auto bindText = [](sqlite3_stmt* s, int column, const std::string& text) {
    sqlite3_bind_text(s, column, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
  };

  int rc = stepOnce(begin_);
  for (auto it = batch.keys.begin(); rc == SQLITE_DONE && it != batch.keys.end(); ++it) {
    const auto& [key, value] = *it;
    sqlite3_stmt* s = value ? upsert_ : remove_;
    bindText(s, 1, key);
    if (value) {
      if (const auto* i = std::get_if<std::int32_t>(&*value)) {
        sqlite3_bind_int(s, 2, 0);
        sqlite3_bind_int(s, 3, *i);
        sqlite3_bind_null(s, 4);
      } else {
        sqlite3_bind_int(s, 2, 1);
        sqlite3_bind_null(s, 3);
        bindText(s, 4, std::get<std::string>(*value));
      }
    }
    rc = stepOnce(s);
  }
  if (rc == SQLITE_DONE) rc = writeSideRows(batch);
  if (rc == SQLITE_DONE) rc = stepOnce(commit_);
  if (rc == SQLITE_DONE) return {};
  std::string message = sqlite3_errmsg(db_);
  if (!sqlite3_get_autocommit(db_)) stepOnce(rollback_);
  return message;
}

bool SqlitePreferenceStore::removeFiles(const fs::path& path) {
  bool ok = true;
  for (std::string_view suffix : {std::string_view{}, std::string_view{"-journal"}, std::string_view{"-wal"},
                                  std::string_view{"-shm"}}) {
    const fs::path p = withSuffix(path, suffix);
    std::error_code ec;
    fs::remove(p, ec);
    if (ec && pathExists(p)) ok = false;
  }
  return ok;
}

}  // namespace platform
