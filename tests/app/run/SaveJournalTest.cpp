// The save journal: a line before every flush with what it writes, and one after it.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/run/SaveJournal.h"
#include "platform/services/Log.h"
#include "platform/services/MemoryPreferenceStore.h"
#include "platform/services/SqlitePreferenceStore.h"
#include "platform/services/TempDir.h"
#include "support/JsonLines.h"

namespace velmora {
namespace {

using nlohmann::json;
using velmora::testing::jsonLines;

TEST(SaveJournal, TellsWhatEachFlushWritesAndWhenTheStoreHasWrittenIt) {
  auto inner = std::make_shared<platform::MemoryPreferenceStore>();
  std::ostringstream out;
  double t = 1.5;
  SaveJournal journal(inner, out, [&t] { return t; });
  journal.setInt("Tamberlyn_credits", 4980);
  journal.setString("NextBonus", "639160560090333338");
  journal.setInt("Music", 1);
  journal.deleteKey("Music");
  EXPECT_EQ(inner->getInt("Tamberlyn_credits"), 4980);
  ASSERT_TRUE(journal.flush());
  t = 2.0;
  journal.setInt("Tamberlyn_credits", 4960);
  ASSERT_TRUE(journal.flush());

  const auto lines = jsonLines(out.str());
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], json::parse(R"({"t": 1.5, "save": "begin", "n": 1, "deleted": ["Music"],
                                     "set": {"Tamberlyn_credits": 4980, "NextBonus": "639160560090333338"}})"));
  EXPECT_EQ(lines[1], json::parse(R"({"t": 1.5, "save": "done", "n": 1})"));
  EXPECT_EQ(lines[2], json::parse(R"({"t": 2.0, "save": "begin", "n": 2, "deleted": [], "set": {"Tamberlyn_credits": 4960}})"));
  EXPECT_EQ(lines[3], json::parse(R"({"t": 2.0, "save": "done", "n": 2})"));
  EXPECT_EQ(inner->flushedEntries(), journal.entries());
}

// The file store writes in the background: "done" comes once it has, never before, and every
// save gets one by the time the game waits for its writes.
TEST(SaveJournal, TellsOfABackgroundWriteOnlyOnceItLanded) {
  platform::log::setConsoleEnabled(false);
  velmora_test::TempDir dir;
  auto inner = std::make_shared<platform::SqlitePreferenceStore>(dir / "prefs.db");
  std::ostringstream out;
  SaveJournal journal(inner, out, [] { return 0.0; });
  for (int i = 0; i < 20; ++i) {
    journal.setInt("n", i);
    journal.flush();
    for (const json& line : jsonLines(out.str())) {
      if (line["save"] == "done") {
        EXPECT_LE(line["n"].get<std::uint64_t>(), inner->writtenFlushes());
      }
    }
  }
  ASSERT_TRUE(journal.waitForWrites());
  int done = 0;
  for (const json& line : jsonLines(out.str())) done += line["save"] == "done" ? 1 : 0;
  EXPECT_EQ(done, 20);
  platform::log::setConsoleEnabled(true);
}

// A crash test stops the run right after a chosen save: by then that save is on the disk, with
// its "done" line out, and no later save has begun.
TEST(SaveJournal, StopsOnceTheChosenSaveIsWritten) {
  platform::log::setConsoleEnabled(false);
  velmora_test::TempDir dir;
  auto inner = std::make_shared<platform::SqlitePreferenceStore>(dir / "prefs.db");
  std::ostringstream out;
  SaveJournal journal(inner, out, [] { return 0.0; });
  std::vector<std::uint64_t> stoppedAt;
  journal.stopAfterSave(3, [&] { stoppedAt.push_back(inner->writtenFlushes()); });
  for (int i = 1; i <= 5; ++i) {
    journal.setInt("n", i);
    journal.flush();
    if (i == 3) {
      const json last = jsonLines(out.str()).back();
      EXPECT_EQ(last, json::parse(R"({"t": 0.0, "save": "done", "n": 3})"));
    }
  }
  EXPECT_EQ(stoppedAt, std::vector<std::uint64_t>{3});
  ASSERT_TRUE(journal.waitForWrites());
  platform::log::setConsoleEnabled(true);
}

// A save that fails is kept by the store and written with a later one; a wait that finds
// saving failing says so.
TEST(SaveJournal, AFailingStoreIsToldAtTheWait) {
  auto inner = std::make_shared<platform::MemoryPreferenceStore>();
  inner->failWrites("disk full");
  std::ostringstream out;
  SaveJournal journal(inner, out, [] { return 0.0; });
  journal.setInt("Tamberlyn_credits", 100);
  EXPECT_FALSE(journal.flush());
  EXPECT_FALSE(journal.waitForWrites());
  inner->failWrites("");
  journal.setInt("Music", 0);
  EXPECT_TRUE(journal.flush());
  const auto lines = jsonLines(out.str());
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[1], json::parse(R"({"t": 0.0, "save": "failing", "problem": "disk full"})"));
  EXPECT_EQ(lines[2]["set"], json::parse(R"({"Music": 0})"));
  // The second write carried the first one's changes: both are done with it.
  EXPECT_EQ(lines[3], json::parse(R"({"t": 0.0, "save": "done", "n": 1})"));
  EXPECT_EQ(lines[4], json::parse(R"({"t": 0.0, "save": "done", "n": 2})"));
  EXPECT_EQ(inner->flushedEntries().size(), 2u);
}

}  // namespace
}  // namespace velmora
