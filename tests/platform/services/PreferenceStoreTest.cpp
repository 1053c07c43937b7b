// The semantics every preference store shares, run on the memory store and the SQLite store, and
// what only the SQLite store does: the file, reopening, default path, locks.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <sqlite3.h>
#include <stdlib.h>

#include <cstdint>
#include <functional>
#include <map>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "TempDir.h"
#include "platform/services/CivilTime.h"
#include "platform/services/Log.h"
#include "platform/services/MemoryPreferenceStore.h"
#include "platform/services/SqlitePreferenceStore.h"
#include "support/CaseName.h"

namespace platform {
namespace {

using velmora_test::TempDir;

// One row of the parameter list. The factory gets the test's folder so that a store with a file
// can put it there; the memory store ignores the argument.
struct StoreKind {
  const char* name;
  std::function<std::unique_ptr<PreferenceStore>(const TempDir&)> make;
};
// gtest finds this overload through its argument's namespace, so it has to stay in the same
// namespace as StoreKind.
void PrintTo(const StoreKind& c, std::ostream* os) { *os << c.name; }

// Runs each TEST_P body once per StoreKind, on a store and folder of its own. The store is
// declared after the folder and so is destroyed first: the SQLite file is closed before TempDir
// removes the folder under it.
class PreferenceStoreSemantics : public testing::TestWithParam<StoreKind> {
 protected:
  void SetUp() override { store = GetParam().make(dir); }
  TempDir dir;
  std::unique_ptr<PreferenceStore> store;
};

TEST_P(PreferenceStoreSemantics, StartsEmpty) {
  EXPECT_TRUE(store->entries().empty());
  EXPECT_FALSE(store->hasKey("Music"));
  EXPECT_EQ(store->getInt("Music"), 0);
  EXPECT_EQ(store->getInt("Music", 1), 1);
  EXPECT_EQ(store->getString("NextBonus"), "");
  EXPECT_EQ(store->getString("NextBonus", "x"), "x");
}

TEST_P(PreferenceStoreSemantics, SetGetDeleteAndTypes) {
  store->setInt("Music", 0);
  store->setString("NextBonus", "639000000000000000");
  EXPECT_TRUE(store->hasKey("Music"));
  // The fallback differs from the stored value on purpose: a stored 0 has to win over the fallback
  // 1, or a setting switched off would read as one never set.
  EXPECT_EQ(store->getInt("Music", 1), 0);
  EXPECT_EQ(store->getString("NextBonus"), "639000000000000000");
  // A value of the other type reads as the fallback, and the key is still present.
  EXPECT_EQ(store->getString("Music", "fallback"), "fallback");
  // Text is not converted even when it is all digits, so the 18-digit value above gives -7 and not
  // a number cut down to 32 bits.
  EXPECT_EQ(store->getInt("NextBonus", -7), -7);
  // Setting a key with the other type replaces the value and its type.
  store->setString("Music", "loud");
  EXPECT_EQ(store->getString("Music"), "loud");
  EXPECT_EQ(store->getInt("Music", 3), 3);
  store->deleteKey("Music");
  EXPECT_FALSE(store->hasKey("Music"));
  // Deleting a key that does not exist is allowed and must not make the flush below fail.
  store->deleteKey("NeverThere");
  EXPECT_TRUE(store->flush());
}

// The keys go in as b, a, c and must come out as a, b, c, so insertion order cannot pass for
// sorting. The expected text is built as a std::string so that the comparison is with the text
// alternative of PreferenceValue.
TEST_P(PreferenceStoreSemantics, EntriesAreSortedByKey) {
  store->setInt("b", 2);
  store->setString("a", "one");
  store->setInt("c", std::numeric_limits<std::int32_t>::min());
  const auto entries = store->entries();
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].first, "a");
  EXPECT_EQ(entries[0].second, PreferenceValue(std::string("one")));
  EXPECT_EQ(entries[1].first, "b");
  EXPECT_EQ(entries[1].second, PreferenceValue(2));
  EXPECT_EQ(entries[2].second, PreferenceValue(std::numeric_limits<std::int32_t>::min()));
}

TEST_P(PreferenceStoreSemantics, SideTableRowsSetReplaceDeleteAndNamesThatAreNotIdentifiersAreRefused) {
  EXPECT_TRUE(store->rows("recall").empty());
  EXPECT_TRUE(store->setRow("recall", 2, "two"));
  EXPECT_TRUE(store->setRow("recall", 1, "one"));
  // Id 2 is set a second time: the row is replaced, and the map below still has two entries. Table
  // other_1 also uses id 1, which must not show up in recall.
  EXPECT_TRUE(store->setRow("recall", 2, "TWO"));
  EXPECT_TRUE(store->setRow("other_1", 1, "elsewhere"));
  EXPECT_EQ(store->rows("recall"), (std::map<std::int64_t, std::string>{{1, "one"}, {2, "TWO"}}));
  store->deleteRow("recall", 1);
  // An unknown id and an unknown table are both quiet no-ops.
  store->deleteRow("recall", 99);
  store->deleteRow("never", 1);
  EXPECT_EQ(store->rows("recall"), (std::map<std::int64_t, std::string>{{2, "TWO"}}));
  // A side table's name becomes part of the SQL in a SQLite store, where it cannot be bound like a
  // value. These cover an empty name, a leading digit, a hyphen, a quote that would end a quoted
  // name, and a space. The memory store refuses the same names, so code tried on it behaves alike
  // on SQLite.
  for (const char* name : {"", "1st", "a-b", "x\"; DROP TABLE prefs; --", "prefs table"}) {
    EXPECT_FALSE(store->setRow(name, 1, "x")) << name;
    EXPECT_TRUE(store->rows(name).empty()) << name;
  }
  EXPECT_TRUE(store->entries().empty());  // rows are not keys
  EXPECT_TRUE(store->flush());
}

// The last argument turns the kind's name into the end of the test's name, so gtest needs it to be
// unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Stores, PreferenceStoreSemantics,
    testing::Values(StoreKind{"memory", [](const TempDir&) { return std::make_unique<MemoryPreferenceStore>(); }},
                    StoreKind{"sqlite",
                              [](const TempDir& d) { return std::make_unique<SqlitePreferenceStore>(d / "prefs.db"); }}),
    [](const testing::TestParamInfo<StoreKind>& info) { return std::string(info.param.name); });

TEST(MemoryPreferenceStore, CountsFlushesAndKeepsTheFlushedState) {
  // Values given to the constructor count as already flushed, which is why nothing is pending
  // before the first setInt.
  MemoryPreferenceStore store({{"Tamberlyn_credits", 5000}});
  EXPECT_EQ(store.getInt("Tamberlyn_credits"), 5000);
  EXPECT_FALSE(store.hasUnflushedChanges());
  store.setInt("Tamberlyn_credits", 25000);
  EXPECT_TRUE(store.hasUnflushedChanges());
  // Until flush(), the two views differ: getInt would give 25000 while the flushed entries still
  // hold 5000.
  ASSERT_EQ(store.flushedEntries().size(), 1u);
  EXPECT_EQ(store.flushedEntries()[0].second, PreferenceValue(5000));
  EXPECT_EQ(store.flushCount(), 0);
  EXPECT_TRUE(store.flush());
  EXPECT_EQ(store.flushCount(), 1);
  EXPECT_FALSE(store.hasUnflushedChanges());
  EXPECT_EQ(store.flushedEntries()[0].second, PreferenceValue(25000));
  store.setInt("Tamberlyn_credits", 25000);  // the same value is no change
  EXPECT_FALSE(store.hasUnflushedChanges());
  // A flush with nothing to write succeeds and is still counted, so flushCount() tells how often
  // flush() was called, not how often data changed.
  EXPECT_TRUE(store.flush());
  EXPECT_EQ(store.flushCount(), 2);
}

// --- SQLite only ---

class SqliteStore : public testing::Test {
 protected:
  // Several of these tests provoke errors, which would clutter the test output. The switch is
  // global, so TearDown puts it back for the tests that follow; log::Capture receives the lines
  // even while the console is off.
  void SetUp() override { log::setConsoleEnabled(false); }
  void TearDown() override { log::setConsoleEnabled(true); }
  TempDir dir;
  // Built from dir, so it must stay declared after it. This is just a name: the file does not
  // exist until something opens it.
  std::filesystem::path path = dir / "prefs.db";
};

// Another connection holding the file's write lock, for longer than the store waits for it,
// until release(): the store's saves fail meanwhile, as on a file another program is writing.
class WriteLockHolder {
 public:
  explicit WriteLockHolder(const std::filesystem::path& path) {
    EXPECT_EQ(sqlite3_open(path.c_str(), &db_), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock at once, where a plain BEGIN would wait for the first
    // statement. Other connections can still read.
    EXPECT_EQ(sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  }
  ~WriteLockHolder() { release(); }
  void release() {
    // A null handle means already released, so a test may call release() early and the destructor
    // then does nothing.
    if (db_ == nullptr) return;
    // Nothing was written in this transaction, so the commit just gives up the lock and leaves the
    // file's contents as they were.
    EXPECT_EQ(sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db_);
    db_ = nullptr;
  }

 private:
  sqlite3* db_ = nullptr;
};
TEST_F(SqliteStore, RoundTripSurvivesReopen) {
  // A tick count does not fit the store's 32-bit integers, so it is saved as text and parsed with
  // stoll. The odd amount added fills the low digits, so that any rounding on the way would show.
  const Ticks nextBonus = ticksFromCivil(2026, 6, 2, 8, 0, 0) + 1234567;
  {
    log::Capture capture;
    SqlitePreferenceStore store(path);
    EXPECT_TRUE(store.isOpen());
    store.setInt("Music", 0);
    store.setInt("Sound", 1);
    store.setInt("FirstTime", 0);
    store.setInt("AskNotifications", 1);
    store.setInt("Tamberlyn_credits", 2147483647);
    store.setInt("Negative", -42);
    store.setString("NextBonus", std::to_string(nextBonus));
    store.setString("Empty", "");
    EXPECT_TRUE(store.flush());
    // An ordinary first open and save log nothing, not even that the file was created. The scope
    // then ends so that the second store reads from the file and not from shared memory.
    EXPECT_TRUE(capture.lines().empty());
  }
  log::Capture capture;
  SqlitePreferenceStore store(path);
  EXPECT_TRUE(capture.lines().empty());
  EXPECT_EQ(store.getInt("Music", 1), 0);
  EXPECT_EQ(store.getInt("Sound"), 1);
  EXPECT_EQ(store.getInt("FirstTime", 1), 0);
  EXPECT_EQ(store.getInt("AskNotifications"), 1);
  EXPECT_EQ(store.getInt("Tamberlyn_credits"), 2147483647);
  EXPECT_EQ(store.getInt("Negative"), -42);
  EXPECT_EQ(std::stoll(store.getString("NextBonus")), nextBonus);
  // An empty text is a stored value: the key exists, and the fallback "x" must not replace it.
  EXPECT_TRUE(store.hasKey("Empty"));
  EXPECT_EQ(store.getString("Empty", "x"), "");
  EXPECT_EQ(store.entries().size(), 8u);
}

TEST_F(SqliteStore, DeletionsAndTypeChangesSurviveReopen) {
  {
    SqlitePreferenceStore store(path);
    store.setInt("gone", 1);
    store.setInt("changes", 1);
    store.setInt("stays", 3);
    ASSERT_TRUE(store.flush());
    // Both keys are already in the file by now, so the second flush has to remove one row and
    // change the type of another, not just add new ones.
    store.deleteKey("gone");
    store.setString("changes", "now text");
    ASSERT_TRUE(store.flush());
  }
  SqlitePreferenceStore store(path);
  EXPECT_FALSE(store.hasKey("gone"));
  EXPECT_EQ(store.getString("changes"), "now text");
  EXPECT_EQ(store.getInt("stays"), 3);
  // Two entries, changes and stays: the old integer under "changes" must not survive beside the
  // new text.
  EXPECT_EQ(store.entries().size(), 2u);
}

TEST_F(SqliteStore, WritesStayInMemoryUntilFlushed) {
  {
    SqlitePreferenceStore store(path);
    store.setInt("flushed", 1);
    // Here flush() may return before the writer's thread has finished. Reopening after this scope
    // therefore relies on the store's destructor seeing flushed work into the file.
    ASSERT_TRUE(store.flush());
    store.setInt("unflushed", 2);
    store.setInt("flushed", 5);
    EXPECT_EQ(store.getInt("unflushed"), 2);
  }  // no flush: the changes go with the store
  SqlitePreferenceStore store(path);
  EXPECT_FALSE(store.hasKey("unflushed"));
  EXPECT_EQ(store.getInt("flushed"), 1);
}

TEST_F(SqliteStore, AnyKeysAndValuesAreData) {
  const std::string nasty = "'; DROP TABLE prefs; --";
  // The length is given because a string built from the bare literal would stop at the NUL and
  // hold just "a". It serves as key and as value, so a cut on either side is noticed.
  const std::string withNul("a\0b", 3);
  const std::string big(1 << 20, 'x');
  {
    SqlitePreferenceStore store(path);
    // The value mixes both kinds of quote with everything SQLite reads as a parameter marker; it
    // must come back as plain text.
    store.setString(nasty, "\"quoted\" 'single' ?1 :name @x $y");
    store.setInt("", 7);
    store.setString(withNul, withNul);
    store.setString("unicode", "Velmora \xE2\x9A\xBE \xC3\xA9");
    store.setString("big", big);
    ASSERT_TRUE(store.flush());
  }
  SqlitePreferenceStore store(path);
  EXPECT_EQ(store.getString(nasty), "\"quoted\" 'single' ?1 :name @x $y");
  EXPECT_EQ(store.getInt(""), 7);
  EXPECT_EQ(store.getString(withNul), withNul);
  EXPECT_EQ(store.getString("unicode"), "Velmora \xE2\x9A\xBE \xC3\xA9");
  EXPECT_EQ(store.getString("big"), big);
  EXPECT_EQ(store.entries().size(), 5u);
}

TEST_F(SqliteStore, CreatesParentFolders) {
  const auto nested = dir / "a" / "b" / "c" / "prefs.db";
  {
    SqlitePreferenceStore store(nested);
    EXPECT_TRUE(store.isOpen());
    store.setInt("k", 1);
    EXPECT_TRUE(store.flush());
  }
  EXPECT_TRUE(std::filesystem::is_regular_file(nested));
  // The temporary store lives until the end of this statement, so the file is opened, read and
  // closed again here.
  EXPECT_EQ(SqlitePreferenceStore(nested).getInt("k"), 1);
}

TEST_F(SqliteStore, AFolderThatCannotBeMadeLeavesAMemoryOnlyStore) {
  // A plain file where a folder is needed makes the folder impossible to create for any user.
  // Taking away permissions would not stop a test run as root.
  velmora_test::writeFile(dir / "file", "a plain file");
  log::Capture capture;
  SqlitePreferenceStore store(dir / "file" / "sub" / "prefs.db");
  EXPECT_FALSE(store.isOpen());
  ASSERT_EQ(capture.lines().size(), 1u);
  EXPECT_TRUE(capture.lines()[0].error);
  store.setInt("k", 4);
  EXPECT_EQ(store.getInt("k"), 4);
  // The value can be read back from memory, yet the save must report failure, so that callers do
  // not take a readable value for a stored one.
  EXPECT_FALSE(store.saveNow());
  EXPECT_FALSE(store.saveStatus().ok);
  EXPECT_FALSE(store.saveStatus().retrying) << "no save will ever land: the screen must not promise one";
  // Said once, when it opened, however many saves fail after it.
  store.setInt("k", 5);
  EXPECT_FALSE(store.saveNow());
  EXPECT_FALSE(store.flush());
  EXPECT_EQ(capture.lines().size(), 1u);
}

// A save that fails is said once, kept, and tried again until it lands; its recovery is said.
TEST_F(SqliteStore, AFailedSaveIsKeptRetriedAndItsRecoveryTold) {
  { SqlitePreferenceStore(path).saveNow(); }
  SqlitePreferenceStore store(path);
  store.setInt("k", 9);
  // The lock is taken after the store has opened, so it is the save that fails and not the
  // opening.
  WriteLockHolder other(path);
  log::Capture capture;
  EXPECT_FALSE(store.saveNow());
  EXPECT_FALSE(store.saveStatus().ok);
  EXPECT_TRUE(store.saveStatus().retrying);
  store.setInt("later", 1);
  // A second failure in the same outage adds no log line: the count below is still one.
  EXPECT_FALSE(store.saveNow());
  ASSERT_EQ(capture.lines().size(), 1u);
  EXPECT_TRUE(capture.lines()[0].error);
  EXPECT_TRUE(capture.contains(path.string()));
  other.release();
  // Nothing new is flushed: the writer tries again by itself.
  for (int i = 0; i < 100 && store.writtenFlushes() < 3; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_TRUE(store.saveNow());
  EXPECT_TRUE(store.saveStatus().ok);
  ASSERT_EQ(capture.lines().size(), 2u);
  EXPECT_FALSE(capture.lines()[1].error);
  EXPECT_TRUE(capture.contains("works again"));
  SqlitePreferenceStore reopened(path);
  // Both values come from saves that had failed, so a retry has to carry everything changed since
  // the last good save, not just the latest change.
  EXPECT_EQ(reopened.getInt("k"), 9);
  EXPECT_EQ(reopened.getInt("later"), 1);
}

// The flushes are written in order on the writer's thread; after a wait they are all there.
TEST_F(SqliteStore, FlushesLandInOrderAndTheWaitMeansWritten) {
  SqlitePreferenceStore store(path);
  for (int i = 1; i <= 200; ++i) {
    store.setInt("n", i);
    store.setInt("k" + std::to_string(i % 7), i);
    // The result is not checked here, as the writing happens later on the other thread;
    // waitForWrites() below gives the verdict for all 200.
    store.flush();
  }
  ASSERT_TRUE(store.waitForWrites());
  EXPECT_EQ(store.writtenFlushes(), 200u);
  SqlitePreferenceStore reopened(path);
  EXPECT_EQ(reopened.getInt("n"), 200);
  // Key k was last set by the largest i up to 200 with i % 7 == k, and the formula steps back from
  // 200 to it. For k = 4 that is 200 - 196 % 7 = 200; for k = 5 it is 200 - 195 % 7 = 194; for k =
  // 0 it is 200 - 200 % 7 = 196.
  for (int k = 0; k < 7; ++k) EXPECT_EQ(reopened.getInt("k" + std::to_string(k)), 200 - (200 - k) % 7);
}

// A file read where nothing may be written: every value and side table comes back, and the file
// and its folder are as they were; a missing file holds nothing, a file that is no database is
// an error.
TEST_F(SqliteStore, ReadingAWholeFileWritesNothing) {
  {
    SqlitePreferenceStore store(path);
    store.setInt("credits", 480);
    store.setString("name", "Casey");
    store.setRow("recall", 7, "seven");
    ASSERT_TRUE(store.saveNow());
  }
  const std::string bytes = velmora_test::readFile(path);
  std::string error;
  const auto contents = SqlitePreferenceStore::readFile(path, &error);
  ASSERT_TRUE(contents) << error;
  EXPECT_EQ(contents->values, (PreferenceTable::Map{{"credits", 480}, {"name", std::string("Casey")}}));
  EXPECT_EQ(contents->tables, (PreferenceRows::Tables{{"recall", {{7, "seven"}}}}));
  EXPECT_EQ(velmora_test::readFile(path), bytes);
  // One entry in the folder means that reading left no journal or other helper file beside the
  // database. This has to be counted before text.db is written below.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), std::filesystem::directory_iterator()), 1);

  const auto missing = SqlitePreferenceStore::readFile(dir / "none.db", &error);
  // A missing file gives a result with nothing in it, while a failure gives no result at all;
  // callers must keep the two apart.
  ASSERT_TRUE(missing);
  EXPECT_TRUE(missing->values.empty() && missing->tables.empty());
  velmora_test::writeFile(dir / "text.db", "not a database at all");
  EXPECT_FALSE(SqlitePreferenceStore::readFile(dir / "text.db", &error));
  EXPECT_NE(error.find("not an SQLite database"), std::string::npos) << error;
}

TEST_F(SqliteStore, SideTableRowsSurviveReopenWithTheKeysOfTheirFlush) {
  {
    SqlitePreferenceStore store(path);
    store.setInt("credits", 480);
    store.setRow("recall", 7, R"({"balanceAfter": 480})");
    store.setRow("recall", 8, "gone soon");
    ASSERT_TRUE(store.saveNow());
    // From here to the failed save, a row is deleted, a row is added and a key changes. They
    // belong to one save and must reach the file together or not at all, or the balance and its
    // rows would disagree.
    store.deleteRow("recall", 8);
    store.setRow("recall", 9, "nine");
    store.setInt("credits", 470);
    // Neither the key nor the rows reach the file while another connection writes.
    WriteLockHolder other(path);
    {
      log::Capture capture;
      EXPECT_FALSE(store.saveNow());
    }
    {
      SqlitePreferenceStore reader(path);  // what a crash now would leave
      EXPECT_EQ(reader.getInt("credits"), 480);
      EXPECT_EQ(reader.rows("recall").size(), 2u);
    }
    other.release();
    // Nothing is set again after the lock is gone: the store still holds the changes of the failed
    // save and writes them now.
    ASSERT_TRUE(store.saveNow());
  }
  log::Capture capture;
  SqlitePreferenceStore store(path);
  EXPECT_TRUE(capture.lines().empty());
  EXPECT_EQ(store.getInt("credits"), 470);
  EXPECT_EQ(store.rows("recall"),
            (std::map<std::int64_t, std::string>{{7, R"({"balanceAfter": 480})"}, {9, "nine"}}));
}

TEST_F(SqliteStore, ATableOfAnotherShapeIsLeftAloneAndTheKeysStillSave) {
  {
    SqlitePreferenceStore store(path);
    store.setInt("credits", 1);
    ASSERT_TRUE(store.flush());
  }
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  // Gives the file a table with the side table's name but other columns, through a plain
  // connection and after the store has closed.
  ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE recall(name TEXT, score REAL); INSERT INTO recall VALUES ('x', 1.5)",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);

  SqlitePreferenceStore store(path);
  EXPECT_EQ(store.getInt("credits"), 1);  // the file was not set aside
  EXPECT_TRUE(store.rows("recall").empty());
  store.setInt("credits", 2);
  store.setRow("recall", 1, "not saved");
  {
    log::Capture capture;
    // The save counts as good although the row for recall cannot be stored: the keys are not held
    // back by a side table that does not fit, and the log names that table instead.
    EXPECT_TRUE(store.saveNow());
    EXPECT_TRUE(capture.contains("recall"));
  }
  EXPECT_EQ(SqlitePreferenceStore(path).getInt("credits"), 2);
}

TEST_F(SqliteStore, RemoveFiles) {
  {
    SqlitePreferenceStore store(path);
    store.setInt("k", 1);
    ASSERT_TRUE(store.flush());
  }
  // SQLite pairs a journal with its database by name, so one left behind could be taken for the
  // journal of a new file created at the same path.
  velmora_test::writeFile(dir / "prefs.db-journal", "");
  EXPECT_TRUE(SqlitePreferenceStore::removeFiles(path));
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_FALSE(std::filesystem::exists(dir / "prefs.db-journal"));
  EXPECT_TRUE(SqlitePreferenceStore::removeFiles(path));  // nothing there is fine
  EXPECT_TRUE(SqlitePreferenceStore(path).entries().empty());
}

// Sets or clears an environment variable for the test and restores it afterwards.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // The old value is copied before the variable is changed, because setenv and unsetenv may
    // invalidate the pointer that getenv returned.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value != nullptr)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  ~ScopedEnv() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  // Just the pointer is kept, so the name must outlive this object; the string literals used below
  // do.
  const char* name_;
  // Empty when the variable was not set at all, which the destructor restores with unsetenv. A
  // variable set to an empty text is a different state and is restored as such.
  std::optional<std::string> old_;
};

TEST(DefaultPreferencePath, XdgDataHomeThenHome) {
  // Stays in force for the whole test, while each block below sets XDG_DATA_HOME and undoes it at
  // its end.
  ScopedEnv home("HOME", "/home/player");
  {
    ScopedEnv xdg("XDG_DATA_HOME", "/data/xdg");
    EXPECT_EQ(defaultPreferencePath(), std::filesystem::path("/data/xdg/velmora/prefs.db"));
  }
  {
    ScopedEnv xdg("XDG_DATA_HOME", nullptr);
    EXPECT_EQ(defaultPreferencePath(), std::filesystem::path("/home/player/.local/share/velmora/prefs.db"));
  }
  {
    // Set but empty counts the same as not set, so the path falls back to HOME and does not become
    // "/velmora/prefs.db".
    ScopedEnv xdg("XDG_DATA_HOME", "");
    EXPECT_EQ(defaultPreferencePath(), std::filesystem::path("/home/player/.local/share/velmora/prefs.db"));
  }
  {
    ScopedEnv xdg("XDG_DATA_HOME", "relative/dir");  // the XDG rules say to ignore a relative path
    EXPECT_EQ(defaultPreferencePath(), std::filesystem::path("/home/player/.local/share/velmora/prefs.db"));
  }
}

}  // namespace
}  // namespace platform
