// A preference file that cannot be used never stops the game: it is moved aside with one log
// line naming both paths, and the store starts empty at the original path.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "TempDir.h"
#include "platform/services/Log.h"
#include "platform/services/SqlitePreferenceStore.h"
#include "support/CaseName.h"
#include "support/UnprivilegedUser.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using velmora_test::readFile;
using velmora_test::TempDir;
using velmora_test::writeFile;
using velmora::testing::asUnprivilegedUser;

// Runs SQL through SQLite directly, bypassing the store, to build files the store would not write
// itself. Opening creates a missing file, so a script can start from nothing.
void execSql(const fs::path& path, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  char* message = nullptr;
  const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &message);
  EXPECT_EQ(rc, SQLITE_OK) << (message != nullptr ? message : "");
  // The message is allocated by SQLite and must go back through its own free, which accepts the
  // null left by a successful run.
  sqlite3_free(message);
  sqlite3_close(db);
}

// A good store file with enough rows to span many pages.
void writeGoodStore(const fs::path& path) {
  // The store is local, so it is destroyed before a caller starts cutting or editing the file.
  SqlitePreferenceStore store(path);
  // 400 values of 200 bytes come to at least 80,000 bytes, so halving the file or cutting 1000
  // bytes off its end takes away content but leaves the header whole.
  for (int i = 0; i < 400; ++i)
    store.setString("key" + std::to_string(i), std::string(200, static_cast<char>('a' + i % 26)));
  ASSERT_TRUE(store.flush());
}

// One way to spoil the path. The name becomes part of the test's name, so it must be unique and
// hold only letters, digits and underscores; make must leave something at the path it is given.
struct BadFile {
  const char* name;
  std::function<void(const fs::path&)> make;
};
// GoogleTest finds this by argument-dependent lookup and prints the case name instead of the
// struct's raw bytes.
void PrintTo(const BadFile& c, std::ostream* os) { *os << c.name; }

class CorruptPreferenceFile : public testing::TestWithParam<BadFile> {
 protected:
  void SetUp() override { log::setConsoleEnabled(false); }
  // Runs even when an ASSERT ends the test early, so the console setting does not leak into later
  // tests.
  void TearDown() override { log::setConsoleEnabled(true); }
  // Must stay above path, whose initialiser uses it: members are initialised in declaration order.
  TempDir dir;
  fs::path path = dir / "prefs.db";
};

TEST_P(CorruptPreferenceFile, IsSetAsideAndTheStoreStartsEmpty) {
  GetParam().make(path);
  ASSERT_TRUE(fs::exists(path));
  // Taken before the store opens, because opening moves the thing away. A directory has no bytes
  // to compare, so for that case only its kind is checked afterwards.
  const bool wasFile = fs::is_regular_file(path);
  const std::string original = wasFile ? readFile(path) : std::string();

  fs::path aside;
  {
    // The capture has to exist before the store, since the move and its log line happen while the
    // store is being constructed.
    log::Capture capture;
    SqlitePreferenceStore store(path);
    EXPECT_TRUE(store.isOpen());
    EXPECT_TRUE(store.entries().empty());

    aside = store.setAsidePath();
    ASSERT_FALSE(aside.empty());
    EXPECT_EQ(aside.parent_path(), path.parent_path());
    EXPECT_TRUE(aside.filename().string().starts_with("prefs.db.bad-")) << aside;
    ASSERT_TRUE(fs::exists(aside));
    if (wasFile) {
      EXPECT_EQ(readFile(aside), original);
    } else {
      EXPECT_TRUE(fs::is_directory(aside));
    }

    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_TRUE(capture.lines()[0].error);
    EXPECT_TRUE(capture.contains(path.string()));
    EXPECT_TRUE(capture.contains(aside.string()));

    store.setInt("Music", 0);
    EXPECT_TRUE(store.flush());
  }
  // The new file at the original path is a good one.
  log::Capture capture;
  SqlitePreferenceStore reopened(path);
  EXPECT_TRUE(capture.lines().empty());
  EXPECT_TRUE(reopened.setAsidePath().empty());
  // The default of 1 differs from the saved 0, so getting 0 shows the value was really read from
  // the file.
  EXPECT_EQ(reopened.getInt("Music", 1), 0);
  EXPECT_EQ(reopened.entries().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CorruptPreferenceFile,
    testing::Values(
        BadFile{"not_sqlite",
                [](const fs::path& p) {
                  std::string text;
                  // 200 * 16 = 3200 bytes, well past the length of a SQLite header, so this file
                  // is bad for its content and not for being short.
                  for (int i = 0; i < 200; ++i) text += "Music=1\nSound=0\n";
                  writeFile(p, text);
                }},
        BadFile{"empty_file", [](const fs::path& p) { writeFile(p, ""); }},
        BadFile{"truncated_header",
                [](const fs::path& p) {
                  writeGoodStore(p);
                  // A SQLite header is 100 bytes long, so this cut falls inside the header itself.
                  fs::resize_file(p, 60);
                }},
        BadFile{"truncated_half",
                [](const fs::path& p) {
                  writeGoodStore(p);
                  fs::resize_file(p, fs::file_size(p) / 2);
                }},
        BadFile{"truncated_mid_page",
                [](const fs::path& p) {
                  writeGoodStore(p);
                  // Less than one 4096-byte page is removed, so the last page is left incomplete.
                  fs::resize_file(p, fs::file_size(p) - 1000);
                }},
        // A file in another journal mode must not be switched to ours before it is found bad:
        // it is set aside exactly as it was.
        BadFile{"corrupt_in_wal_mode",
                [](const fs::path& p) {
                  writeGoodStore(p);
                  execSql(p, "PRAGMA journal_mode=WAL;");
                  // Closing the last connection in execSql folds the write-ahead log back into the
                  // database, so these bytes are the whole file, with WAL mode still recorded in
                  // its header.
                  std::string bytes = readFile(p);
                  // Pages count from 1, so page 1, with the header and the schema, stays intact
                  // and the damage lies beyond what opening the file reveals.
                  for (std::size_t i = 4096; i < 8192; ++i) bytes[i] = static_cast<char>(i * 31);  // page 2
                  writeFile(p, bytes);
                }},
        BadFile{"garbage_after_sqlite_header",
                [](const fs::path& p) {
                  // The explicit length keeps the zero byte that ends SQLite's 16-byte signature;
                  // built from a plain C string it would be one byte short.
                  std::string bytes("SQLite format 3\0", 16);
                  // A fixed formula gives the same garbage on every run: 13 for i = 0, then (7919
                  // + 13) & 0xff = 252 for i = 1.
                  for (int i = 0; i < 8192; ++i) bytes += static_cast<char>((i * 7919 + 13) & 0xff);
                  writeFile(p, bytes);
                }},
        BadFile{"wrong_table_shape",
                [](const fs::path& p) { execSql(p, "CREATE TABLE prefs(name TEXT, value BLOB);"); }},
        BadFile{"wrong_column_type",
                [](const fs::path& p) {
                  // The column names are right, but ivalue is declared TEXT where a sound table
                  // has INTEGER, and the NOT NULL constraints are absent.
                  execSql(p, "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind INTEGER, ivalue TEXT, svalue TEXT);");
                }},
        BadFile{"foreign_database",
                [](const fs::path& p) { execSql(p, "CREATE TABLE scores(player TEXT, score INTEGER);"); }},
        BadFile{"unknown_value_kind",
                [](const fs::path& p) {
                  // The table is sound; only the row is not. Kind 0 marks an integer and kind 1 a
                  // string, and 7 is neither.
                  execSql(p,
                          "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, ivalue INTEGER, "
                          "svalue TEXT); INSERT INTO prefs VALUES('Music', 7, 1, NULL);");
                }},
        BadFile{"integer_out_of_range",
                [](const fs::path& p) {
                  // 4294967296 is 2^32. Cut to 32 bits it would read as 0, so accepting the file
                  // would silently change the value.
                  execSql(p,
                          "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, ivalue INTEGER, "
                          "svalue TEXT); INSERT INTO prefs VALUES('Music', 0, 4294967296, NULL);");
                }},
        BadFile{"trigger_that_drops_what_is_saved",
                [](const fs::path& p) {
                  // Table and row are both sound here. The trigger deletes the other keys on each
                  // insert, so saving Music would wipe the credits.
                  execSql(p,
                          "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, ivalue INTEGER, "
                          "svalue TEXT); INSERT INTO prefs VALUES('Tamberlyn_credits', 0, 5000, NULL); "
                          "CREATE TRIGGER wipe AFTER INSERT ON prefs BEGIN DELETE FROM prefs WHERE key <> NEW.key; "
                          "END;");
                }},
        BadFile{"key_that_is_not_text",
                [](const fs::path& p) {
                  // x'00ff' is a blob literal, and SQLite does not convert blobs stored in a TEXT
                  // column, so the key really is not text.
                  execSql(p,
                          "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, ivalue INTEGER, "
                          "svalue TEXT); INSERT INTO prefs VALUES(x'00ff', 0, 1, NULL);");
                }},
        BadFile{"string_kind_without_text",
                [](const fs::path& p) {
                  // Kind 1 takes its value from svalue, which is NULL here; the 5 in ivalue does
                  // not make up for it.
                  execSql(p,
                          "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, ivalue INTEGER, "
                          "svalue TEXT); INSERT INTO prefs VALUES('NextBonus', 1, 5, NULL);");
                }},
        BadFile{"extra_column",
                [](const fs::path& p) {
                  // The table has no rows, so the additional column alone must give it away.
                  execSql(p,
                          "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, ivalue INTEGER, "
                          "svalue TEXT, note TEXT);");
                }},
        BadFile{"directory_at_the_path",
                [](const fs::path& p) {
                  fs::create_directory(p);
                  // Makes the directory non-empty, so a plain remove would fail and it has to be
                  // moved.
                  writeFile(p / "inside", "x");
                }}),
    [](const testing::TestParamInfo<BadFile>& info) { return std::string(info.param.name); });

// Files that differ from what the store writes in ways that lose nothing are used as they are,
// with every value they hold.
TEST(CorruptPreferenceFileMore, UnusualButSoundFilesAreKept) {
  constexpr const char* kTable =
      "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, ivalue INTEGER, svalue TEXT); "
      "INSERT INTO prefs VALUES('Tamberlyn_credits', 0, 5000, NULL); "
      "INSERT INTO prefs VALUES('NextBonus', 1, NULL, '639160560090333338');";
  struct Case {
    const char* name;
    std::string sql;
  };
  // The page size is set ahead of the table because SQLite takes a new size most simply while the
  // database is still empty.
  const std::vector<Case> cases{
      {"small pages", std::string("PRAGMA page_size=512; VACUUM; ") + kTable},
      {"another table beside ours", std::string(kTable) + "CREATE TABLE notes(text TEXT);"},
      {"an index of its own", std::string(kTable) + "CREATE INDEX byKind ON prefs(kind);"},
      {"lower-case column types", "CREATE TABLE prefs(key text PRIMARY KEY NOT NULL, kind integer NOT NULL, "
                                  "ivalue integer, svalue text); INSERT INTO prefs VALUES('Tamberlyn_credits', 0, "
                                  "5000, NULL); INSERT INTO prefs VALUES('NextBonus', 1, NULL, '639160560090333338');"},
  };
  log::setConsoleEnabled(false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const auto path = dir / "prefs.db";
    execSql(path, c.sql.c_str());
    // Outlives the first store and covers the reopening too, so the check at the end finds a
    // complaint from either.
    log::Capture capture;
    {
      SqlitePreferenceStore store(path);
      EXPECT_TRUE(store.setAsidePath().empty());
      EXPECT_EQ(store.getInt("Tamberlyn_credits"), 5000);
      EXPECT_EQ(store.getString("NextBonus"), "639160560090333338");
      store.setInt("Music", 0);
      EXPECT_TRUE(store.flush());
    }
    SqlitePreferenceStore reopened(path);
    // The two rows from the SQL plus the Music value just saved.
    EXPECT_EQ(reopened.entries().size(), 3u);
    EXPECT_TRUE(capture.lines().empty());
  }
  log::setConsoleEnabled(true);
}

// A file that reads well but cannot be written would take no save: it is set aside unchanged and
// its values go on in a new file, so the balance survives and later saves land.
TEST(CorruptPreferenceFileMore, AReadOnlyFileIsSetAsideWithItsValuesCarriedOver) {
  log::setConsoleEnabled(false);
  TempDir dir;
  const auto path = dir / "prefs.db";
  {
    SqlitePreferenceStore store(path);
    store.setInt("Tamberlyn_credits", 5000);
    store.setString("NextBonus", "639160560090333338");
    ASSERT_TRUE(store.flush());
  }
  // Read after the writing store is gone. The edited copy is kept to compare with the file set
  // aside, byte for byte.
  std::string bytes = readFile(path);
  bytes[18] = 6;  // the file format write version: newer than SQLite can write, so it opens read-only
  writeFile(path, bytes);

  fs::path aside;
  {
    log::Capture capture;
    SqlitePreferenceStore store(path);
    aside = store.setAsidePath();
    ASSERT_FALSE(aside.empty());
    EXPECT_EQ(readFile(aside), bytes);
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_TRUE(capture.contains("read-only"));
    EXPECT_TRUE(capture.contains("carrying its values over"));
    EXPECT_EQ(store.getInt("Tamberlyn_credits"), 5000);
    // Differs from the carried-over 5000, so reading 4900 after reopening shows that the new file
    // takes saves and not just the copied values.
    store.setInt("Tamberlyn_credits", 4900);
    EXPECT_TRUE(store.flush());
  }
  log::Capture capture;
  SqlitePreferenceStore reopened(path);
  EXPECT_TRUE(capture.lines().empty());
  EXPECT_TRUE(reopened.setAsidePath().empty());
  EXPECT_EQ(reopened.getInt("Tamberlyn_credits"), 4900);
  EXPECT_EQ(reopened.getString("NextBonus"), "639160560090333338");
  EXPECT_EQ(reopened.entries().size(), 2u);
  log::setConsoleEnabled(true);
}

// Permission bits do not stop root, so the check runs in a child without privileges. Its findings
// come back as a number, because a failed expectation there would not reach this process.
TEST(CorruptPreferenceFileMore, UnreadableFile) {
  log::setConsoleEnabled(false);
  TempDir dir;
  const auto path = dir / "prefs.db";
  // Each failed check sets its own bit of the child's exit status.
  const int failed = asUnprivilegedUser(dir.path(), [&] {
    writeGoodStore(path);
    if (chmod(path.c_str(), 0) != 0) return 1;
    log::Capture capture;
    SqlitePreferenceStore store(path);
    // A store that opened but set nothing aside and logged nothing would give 0 | 4 | 8 = 12; zero
    // means all three checks held.
    return (store.isOpen() ? 0 : 2) | (store.setAsidePath().empty() ? 4 : 0) | (capture.lines().size() == 1 ? 0 : 8);
  });
  EXPECT_EQ(failed, 0) << "1: chmod, 2: not open, 4: not set aside, 8: not one log line, -1: no unprivileged child";
  log::setConsoleEnabled(true);
}

TEST(CorruptPreferenceFileMore, ItsJournalGoesWithItAndNamesNeverCollide) {
  log::setConsoleEnabled(false);
  TempDir dir;
  const auto path = dir / "prefs.db";
  writeFile(path, "not a database, first");
  // SQLite looks for a rollback journal under the database's name plus "-journal". Left behind,
  // this one could be taken for the journal of the new file at the same path.
  writeFile(dir / "prefs.db-journal", "a journal that belongs to the bad file");
  fs::path first, second;
  {
    SqlitePreferenceStore store(path);
    first = store.setAsidePath();
  }
  EXPECT_FALSE(fs::exists(dir / "prefs.db-journal"));
  EXPECT_EQ(readFile(first.string() + "-journal"), "a journal that belongs to the bad file");

  writeFile(path, "not a database, second");  // again within the same second
  {
    SqlitePreferenceStore store(path);
    second = store.setAsidePath();
    EXPECT_TRUE(store.isOpen());
  }
  // A name built from the time in seconds alone could repeat here, and the second move would then
  // replace the first file. Reading both back shows that neither was lost.
  EXPECT_NE(first, second);
  EXPECT_EQ(readFile(first), "not a database, first");
  EXPECT_EQ(readFile(second), "not a database, second");
  log::setConsoleEnabled(true);
}

}  // namespace
}  // namespace platform
