// A preference file edited by hand (or damaged into values the game never writes): out-of-range
// bets and lines, negative or huge balances, and "NextBonus" texts that are no date. The game
// starts on every one of them, shows sane values, plays, and stores sane values again.
#include <gtest/gtest.h>

#include "engine/display/CreditCountUp.h"

#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GameApp.h"
#include "game/settings/PlayerSettings.h"
#include "game/screens/MessageBox.h"
#include "platform/services/Log.h"
#include "platform/services/SqlitePreferenceStore.h"
#include "platform/services/TempDir.h"

namespace velmora::soak {
namespace {

using platform::PreferenceValue;

struct Edit {
  std::string key;
  PreferenceValue value;
};

// The file a player's earlier run left, with the edits on top; the first-play offer is done.
std::shared_ptr<platform::SqlitePreferenceStore> editedFile(const std::filesystem::path& path,
                                                            const std::vector<Edit>& edits) {
  {
    platform::SqlitePreferenceStore store(path);
    store.setInt("FirstTime", 0);
    store.setInt("Tamberlyn_credits", 5000);
    for (const Edit& e : edits) {
      if (const auto* i = std::get_if<std::int32_t>(&e.value)) {
        store.setInt(e.key, *i);
      } else {
        store.setString(e.key, std::get<std::string>(e.value));
      }
    }
    EXPECT_TRUE(store.flush());
  }
  return std::make_shared<platform::SqlitePreferenceStore>(path);
}

class EditedPreferences : public ::testing::Test {
 protected:
  void SetUp() override { platform::log::setConsoleEnabled(false); }
  void TearDown() override { platform::log::setConsoleEnabled(true); }
  velmora_test::TempDir dir;
  std::filesystem::path path = dir / "prefs.db";
};

TEST_F(EditedPreferences, BetsLinesAndBalancesOutOfRangeStillPlay) {
  struct Case {
    const char* name;
    std::vector<Edit> edits;
    const char* tickets;  // the title screen's readout
    int credits, betIndex, lines;
  };
  const std::vector<Case> cases{
      {"a bet index past the list", {{"Tamberlyn_betPerLineIndex", 99}}, "5,000", 5000, 0, 20},
      {"a negative bet index", {{"Tamberlyn_betPerLineIndex", -3}}, "5,000", 5000, 0, 20},
      {"a bet index stored as text", {{"Tamberlyn_betPerLineIndex", std::string("two")}}, "5,000", 5000, 0, 20},
      {"no lines played", {{"Tamberlyn_linesPlayed", 0}}, "5,000", 5000, 0, 1},
      {"negative lines played", {{"Tamberlyn_linesPlayed", -5}}, "5,000", 5000, 0, 1},
      {"more lines than the machine has", {{"Tamberlyn_linesPlayed", 999}}, "5,000", 5000, 0, 20},
      {"a negative balance", {{"Tamberlyn_credits", -500}}, "0", 0, 0, 20},
      {"the lowest balance there is", {{"Tamberlyn_credits", INT_MIN}}, "0", 0, 0, 20},
      {"every bet switched off",
       {{"Tamberlyn_betPerLineIndex", 2}, {"Tamberlyn_betsPerLine0", 0}, {"Tamberlyn_betsPerLine1", 0},
        {"Tamberlyn_betsPerLine2", 0}, {"Tamberlyn_betsPerLine3", 0}, {"Tamberlyn_betsPerLine4", 0},
        {"Tamberlyn_betsPerLine5", 0}, {"Tamberlyn_betsPerLine6", 0}},
       "5,000", 5000, 2, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(path);
    GameApp app(editedFile(path, c.edits));
    app.open(kTitleScene);
    ASSERT_NE(app.label("Tickets"), nullptr);
    EXPECT_EQ(app.label("Tickets")->text, c.tickets);

    app.open(kGameScene);
    slots::SlotCredits* credits = app.credits();
    ASSERT_NE(credits, nullptr);
    EXPECT_EQ(credits->credits, c.credits);
    EXPECT_EQ(credits->betPerLineIndex, c.betIndex);
    EXPECT_EQ(credits->betPerLine, app.slot()->definition().betsPerLine[static_cast<std::size_t>(c.betIndex)].value);
    EXPECT_EQ(credits->linesPlayed, c.lines);

    // A spin takes a positive bet when the balance covers it, or is refused and gives the
    // controls back; either way the screen plays on.
    const int before = credits->credits;
    EXPECT_GT(credits->totalBet(), 0);
    const bool affordable = credits->canPlaceBet();
    // A grid that pays nothing: a random one now and then opens the bonus game, which waits
    // for the player's picks and keeps the controls.
    app.slot()->forceNextResult({{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {4, 4, 4}});
    ASSERT_TRUE(app.tap("CLICK_Spin"));
    EXPECT_EQ(credits->credits, affordable ? before - credits->totalBet() : before);
    EXPECT_TRUE(app.runUntil([&] { return app.controlsBack(); }, 30.0));
    EXPECT_TRUE(app.tap("CLICK_RaiseBet"));
    EXPECT_TRUE(app.tap("CLICK_LowerBet"));
    EXPECT_EQ(credits->betPerLineIndex, c.betIndex);

    // What the run stored is in range again.
    const auto& prefs = app.prefs();
    EXPECT_GE(prefs.getInt("Tamberlyn_credits", -1), 0);
    EXPECT_EQ(prefs.getInt("Tamberlyn_betPerLineIndex", -1), c.betIndex);
    EXPECT_EQ(prefs.getInt("Tamberlyn_linesPlayed", -1), c.lines);
  }
}

// A stored bonus time that is not a date a clock can show (too big for 64 bits, negative, past
// the year 9999, not a number) makes the daily bonus due at once, rather than never.
TEST_F(EditedPreferences, ANextBonusThatIsNoDateMakesTheBonusDueAtOnce) {
  for (const char* text : {"99999999999999999999", "-5", "3155378976000000000", "9223372036854775807", "abc", "",
                           "  12x"}) {
    SCOPED_TRACE(std::string("NextBonus \"") + text + "\"");
    std::filesystem::remove(path);
    GameApp app(editedFile(path, {{"NextBonus", std::string(text)}}));
    app.open(kTitleScene);
    app.runFor(1.0);
    ASSERT_NE(app.label("Title"), nullptr);
    EXPECT_EQ(app.label("Title")->text, "Daily Bonus");
    ASSERT_TRUE(app.tap("CLICK_OK"));
    app.runFor(1.0);
    EXPECT_EQ(app.label("Tickets")->text, "25,000");
    const auto stored = PlayerSettings::ParseTicks(app.prefs().getString("NextBonus"));
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(*stored, PlayerSettings::NextDailyBonusTimeStamp);
    EXPECT_GT(*stored, app.clock().now());

    app.open(kGameScene);
    app.runFor(0.5);
    EXPECT_EQ(app.label("NextBonusText")->text.rfind("Next Bonus: 19:59:", 0), 0u) << app.label("NextBonusText")->text;
  }
}

// The last moment a date can hold is a valid, far-off bonus: nothing is due, the countdowns
// show it within their formats, and the game plays.
TEST_F(EditedPreferences, ABonusAtTheEndOfTimeIsKept) {
  GameApp app(editedFile(path, {{"NextBonus", std::string("3155378975999999999")}}));
  app.open(kTitleScene);
  app.runFor(1.0);
  EXPECT_NE(app.label("Title") != nullptr ? app.label("Title")->text : "", "Daily Bonus");
  app.open(kGameScene);
  app.runFor(0.5);
  EXPECT_EQ(PlayerSettings::NextDailyBonusTimeStamp, 3155378975999999999);
  EXPECT_TRUE(app.tap("CLICK_Spin"));
  EXPECT_TRUE(app.runUntil([&] { return app.controlsBack(); }, 30.0));
}

// A balance at the top of the range takes a win without wrapping round to a negative one.
TEST_F(EditedPreferences, ABalanceAtTheTopOfTheRangeNeverWraps) {
  GameApp app(editedFile(path, {{"Tamberlyn_credits", INT_MAX - 5}}));
  app.open(kGameScene);
  slots::Slot* slot = app.slot();
  slots::SlotCredits* credits = app.credits();
  ASSERT_NE(credits, nullptr);
  ASSERT_EQ(credits->credits, INT_MAX - 5);
  // Baseballs everywhere: every line pays.
  slot->forceNextResult(slots::Slot::Result(5, std::vector<int>(3, 0)));
  ASSERT_TRUE(app.tap("CLICK_Spin"));
  ASSERT_TRUE(app.runUntil([&] { return slot->state() == slots::SlotState::playingwins; }, 30.0));
  EXPECT_GT(credits->lastWin, 0);
  EXPECT_EQ(credits->totalCredits(), INT_MAX);
  EXPECT_EQ(app.prefs().getInt("Tamberlyn_credits"), INT_MAX);
  ASSERT_TRUE(app.runUntil([&] { return slot->refs().countUp->queue() == 0; }, 30.0));
  EXPECT_EQ(credits->credits, INT_MAX);
  EXPECT_TRUE(app.runUntil([&] { return app.controlsBack(); }, 60.0));
  EXPECT_EQ(app.label("TicketsText")->text, "2,147,483,647");
}

}  // namespace
}  // namespace velmora::soak
