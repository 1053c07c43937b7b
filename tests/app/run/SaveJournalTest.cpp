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
#include "support/JsonLines.h"

namespace velmora {
namespace {

using nlohmann::json;
using velmora::testing::jsonLines;

TEST(SaveJournal, TellsWhatEachFlushWritesBeforeItAndWhetherItCompletedAfter) {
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
  EXPECT_EQ(lines[0], json::parse(R"({"t": 1.5, "save": "begin", "deleted": ["Music"],
                                     "set": {"Tamberlyn_credits": 4980, "NextBonus": "639160560090333338"}})"));
  EXPECT_EQ(lines[1], json::parse(R"({"t": 1.5, "save": "done"})"));
  EXPECT_EQ(lines[2], json::parse(R"({"t": 2.0, "save": "begin", "deleted": [], "set": {"Tamberlyn_credits": 4960}})"));
  EXPECT_EQ(lines[3], json::parse(R"({"t": 2.0, "save": "done"})"));
  EXPECT_EQ(inner->flushedEntries(), journal.entries());
}

// A flush that fails keeps its changes for the next one, and the journal says so.
TEST(SaveJournal, AFailedFlushIsToldAndItsChangesComeAgain) {
  platform::log::setConsoleEnabled(false);
  auto inner = std::make_shared<platform::SqlitePreferenceStore>("/proc/velmora-no-such-folder/prefs.db");
  std::ostringstream out;
  SaveJournal journal(inner, out, [] { return 0.0; });
  journal.setInt("Tamberlyn_credits", 100);
  EXPECT_FALSE(journal.flush());
  journal.setInt("Music", 0);
  EXPECT_FALSE(journal.flush());
  const auto lines = jsonLines(out.str());
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[1]["save"], "failed");
  EXPECT_EQ(lines[2]["set"], json::parse(R"({"Tamberlyn_credits": 100, "Music": 0})"));
  platform::log::setConsoleEnabled(true);
}

}  // namespace
}  // namespace velmora
