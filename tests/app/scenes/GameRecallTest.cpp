// The game records on the built screen, checked in every state a crash could leave the store in
// (each flush of the test store): no spin is both recorded and still owed, which a restart would
// play into its record a second time; each record's balance before is the one before's balance
// after; a game's record holds only its own bets and wins, and a bonus paid outside them (the
// daily bonus, on the game screen or on the title between a cut-off game and its resumption) is
// a record of its own.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/machine/PendingSpin.h"
#include "engine/records/GameRecordBook.h"
#include "game/progress/DailyBonusTimer.h"
#include "game/screens/HistoryWindow.h"
#include "game/screens/TitleScreen.h"
#include "platform/services/MemoryPreferenceStore.h"
#include "support/GameScreen.h"

namespace velmora {
namespace {

using testing::GameScreen;
using testing::kDt;
using Kind = slots::GameRecord::Kind;
using Grid = slots::Slot::Result;

constexpr platform::Ticks kBonusDueAfter = 21 * platform::kTicksPerHour;

platform::MemoryPreferenceStore& memoryStore(testing::HeadlessGame& g) {
  return static_cast<platform::MemoryPreferenceStore&>(g.prefs());
}

std::vector<slots::GameRecord> durableRecords(const platform::MemoryPreferenceStore& store) {
  const auto& tables = store.flushedTables();
  const auto table = tables.find(slots::GameRecordBook::kTable);
  if (table == tables.end()) return {};
  return slots::GameRecordBook::recordsOf(table->second, slots::GameRecordBook::kKeep);
}

std::optional<platform::PreferenceValue> durableValue(const platform::MemoryPreferenceStore& store, std::string_view key) {
  for (const auto& [k, value] : store.flushedEntries()) {
    if (k == key) return value;
  }
  return std::nullopt;
}

// Checks every state the store is flushed into while it lives. indent: the hidden rows at the
// top and bottom of each stored reel column.
class EveryDurableState {
 public:
  EveryDurableState(platform::MemoryPreferenceStore& store, int indent) : store_(store), indent_(indent) {
    store_.onFlushed([this] { check(); });
  }
  explicit EveryDurableState(GameScreen& g) : EveryDurableState(memoryStore(g), g.slot->definition().reelIndent) {}
  ~EveryDurableState() { store_.onFlushed(nullptr); }
  EveryDurableState(const EveryDurableState&) = delete;
  EveryDurableState& operator=(const EveryDurableState&) = delete;

  int checked() const { return checked_; }

 private:
  void check() {
    SCOPED_TRACE("durable state " + std::to_string(++checked_));
    const std::vector<slots::GameRecord> records = durableRecords(store_);
    const auto pending = durableValue(store_, TitleScreen::kPendingSpinKey);
    if (pending) {
      const std::optional<slots::PendingSpin> owed = slots::PendingSpin::fromText(std::get<std::string>(*pending));
      ASSERT_TRUE(owed);
      Grid shown;
      for (const std::vector<int>& column : owed->columns)
        shown.emplace_back(column.begin() + indent_, column.end() - indent_);
      for (const slots::GameRecord& r : records) {
        for (const slots::RecordedSpin& spin : r.spins) EXPECT_NE(spin.grid, shown) << "record " << r.id << " holds the spin still owed";
      }
    }
    for (std::size_t i = 0; i < records.size(); ++i) {
      const slots::GameRecord& r = records[i];
      if (i + 1 < records.size()) {
        EXPECT_TRUE(r.complete) << "record " << r.id << " is open under a newer one";
      }
      if (i > 0) {
        EXPECT_EQ(r.balanceBefore, records[i - 1].balanceAfter) << "record " << r.id << " does not chain on";
      }
      if (r.kind == Kind::game && r.complete) {
        EXPECT_EQ(r.balanceAfter, r.balanceBefore - r.totalBet() + r.totalWon()) << "game " << r.id << " is not its bets and wins";
      }
    }
    if (!pending && !records.empty() && records.back().complete) {
      EXPECT_EQ(records.back().balanceAfter, std::get<std::int32_t>(*durableValue(store_, TitleScreen::kCreditsKey)));
    }
  }

  platform::MemoryPreferenceStore& store_;
  int indent_;
  int checked_ = 0;
};

// Losing grids, each its own: the symbol in the last reel's top cell varies.
Grid losing(const GameScreen& g, const char* last) {
  Grid grid = g.noWin();
  grid[4][0] = g.symbol(last);
  return grid;
}

// Three hot dogs along line 2 pay 9 at a bet of 1.
Grid lineWin(const GameScreen& g, const char* last) {
  Grid grid = losing(g, last);
  for (std::size_t reel = 0; reel < 3; ++reel) grid[reel][0] = g.symbol("hot_dog");
  return grid;
}

bool playedOut(GameScreen& g) { return g.controlsEnabled() && g.controller->flow().FreeSpins == 0; }

TEST(GameRecallDurability, NoSaveLeavesASpinBothRecordedAndOwed) {
  GameScreen g;
  EveryDurableState states(g);
  Grid freeSpins = g.scatters("free_spins", 3);
  auto grids = g.forceInTurn({losing(g, "cap"), lineWin(g, "cap"), freeSpins, lineWin(g, "glove"), losing(g, "glove"),
                              losing(g, "helmet"), losing(g, "pennant"), lineWin(g, "pennant")});
  for (int game = 0; game < 3; ++game) {
    g.controller->CLICK_Spin();
    ASSERT_TRUE(g.runUntil([&] { return playedOut(g); }, 90.0)) << "game " << game;
  }
  const std::vector<slots::GameRecord> records = durableRecords(memoryStore(g));
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0].spins.size(), 1u);
  EXPECT_EQ(records[1].spins.size(), 1u);
  EXPECT_EQ(records[2].spins.size(), 6u) << "the paid spin and its five free spins";
  EXPECT_GT(states.checked(), 20);
}

// The daily bonus falls due at a moment of a game and is collected as soon as its box shows:
// while the reels turn, during the free spins, during the bonus game (its box waits for the
// game's windows). The game's record ends where its own bets and wins leave it, and the bonus
// follows as a record of its own.
TEST(GameRecallBonuses, ADailyBonusCollectedDuringAGameIsARecordOfItsOwnAfterIt) {
  struct Case {
    const char* moment;
    const char* firstScatter;  // the paid spin's scatters (none: a losing spin)
    std::function<bool(GameScreen&, int spinsBegun)> due;
  };
  const std::vector<Case> cases{
      {"while the reels turn", nullptr, [](GameScreen& g, int) { return g.slot->state() == slots::SlotState::spinning; }},
      {"during the free spins", "free_spins", [](GameScreen&, int spinsBegun) { return spinsBegun == 3; }},
      {"during the bonus game", "bonus_game",
       [](GameScreen& g, int) { return g.controller->parts.windows.Minigame->gameObject().activeSelf(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.moment);
    GameScreen g;
    g.ads().setReady(false);  // no video offer comes due with the clock moved on
    EveryDurableState states(g);
    const int start = g.credits->totalCredits();
    auto grids = g.forceInTurn({c.firstScatter ? g.scatters(c.firstScatter, 3) : losing(g, "cap")});
    int spinsBegun = 0;
    auto counted = platform::connect(g.slot->signals().OnSpinBegin, [&](const slots::SpinWin*) { ++spinsBegun; });
    MiniGame& mini = *g.controller->parts.windows.Minigame;
    bool granted = false;
    bool collected = false;
    double nextPick = 0.0;
    g.controller->CLICK_Spin();
    ASSERT_TRUE(g.runUntil(
        [&] {
          if (!granted && c.due(g, spinsBegun)) {
            g.clock().advance(kBonusDueAfter);
            granted = true;
          }
          if (MessageBox* box = g.openBox("Daily Bonus")) {
            box->CLICK_OK();
            collected = true;
          }
          if (mini.gameObject().activeSelf() && (nextPick -= kDt) <= 0.0) {
            mini.CLICK_Shoot(static_cast<int>(mini.Picks.size()));
            nextPick = 0.8;
          }
          return collected && playedOut(g);
        },
        120.0));

    const std::vector<slots::GameRecord> records = durableRecords(memoryStore(g));
    ASSERT_EQ(records.size(), 2u);
    const slots::GameRecord& game = records[0];
    const slots::GameRecord& bonus = records[1];
    EXPECT_EQ(game.kind, Kind::game);
    EXPECT_EQ(game.balanceBefore, start);
    EXPECT_EQ(game.balanceAfter, start - game.totalBet() + game.totalWon());
    EXPECT_TRUE(game.bonusesMeanwhile.empty());
    EXPECT_EQ(bonus.kind, Kind::bonus);
    EXPECT_EQ(bonus.bonus.name, "Daily bonus");
    EXPECT_EQ(bonus.balanceBefore, game.balanceAfter);
    EXPECT_EQ(bonus.balanceAfter, game.balanceAfter + DailyBonusTimer::kAmount);
    EXPECT_EQ(bonus.balanceAfter, g.credits->totalCredits());

    // History: the bonus on a page of its own, newest first, without a grid.
    g.controller->CLICK_History();
    const auto* history = g.stage.scene().findComponent<HistoryWindow>();
    ASSERT_NE(history, nullptr);
    EXPECT_EQ(history->GameText->text, "Bonus 1 of 2");
    EXPECT_EQ(history->BetText->text, "Daily bonus +20,000");
    EXPECT_EQ(history->BalanceText->text, "Balance " + platform::formatN0(game.balanceAfter) + " \u2192 " +
                                              platform::formatN0(bonus.balanceAfter));
    EXPECT_FALSE(history->SpinPart->activeSelf());
    const_cast<HistoryWindow*>(history)->CLICK_HistoryOlder();
    EXPECT_EQ(history->GameText->text, "Game 2 of 2");
    EXPECT_EQ(history->BalanceText->text,
              "Balance " + platform::formatN0(start) + " \u2192 " + platform::formatN0(game.balanceAfter));
    EXPECT_TRUE(history->SpinPart->activeSelf());
  }
}

// A game cut off, and a daily bonus collected on the title before play resumes: the game closes
// at its own balance, in its free spins or at once, and the bonus follows it. Cut between a bet
// and its record, the bonus comes first and the game's record begins where the bonus left the
// balance, as if the bet had been taken after it.
TEST(GameRecallBonuses, ADailyBonusOnTheTitleBetweenACutOffGameAndItsResumptionChains) {
  struct Case {
    const char* cut;
    std::function<Grid(const GameScreen&)> paidSpin;
    // The file is taken as it is at the first save where this holds of its records and owed spin.
    std::function<bool(const std::vector<slots::GameRecord>&, bool spinOwed)> cutWhen;
    std::vector<Kind> kinds;  // the records afterwards, oldest first
    std::size_t spins;        // of the game
  };
  const auto gameOpenWithItsFirstSpinPaid = [](const std::vector<slots::GameRecord>& records, bool spinOwed) {
    return !spinOwed && !records.empty() && !records.back().complete && !records.back().spins.empty();
  };
  const std::vector<Case> cases{
      {"after a line win, before its game closed", [](const GameScreen& g) { return lineWin(g, "cap"); },
       gameOpenWithItsFirstSpinPaid, {Kind::game, Kind::bonus}, 1},
      {"in the free spins", [](const GameScreen& g) { return g.scatters("free_spins", 3); }, gameOpenWithItsFirstSpinPaid,
       {Kind::game, Kind::bonus}, 6},
      {"between a bet and its record", [](const GameScreen& g) { return lineWin(g, "cap"); },
       [](const std::vector<slots::GameRecord>& records, bool spinOwed) { return spinOwed && records.empty(); },
       {Kind::bonus, Kind::game}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cut);
    std::shared_ptr<platform::MemoryPreferenceStore> cut;
    int indent = 0;
    {
      GameScreen first;
      indent = first.slot->definition().reelIndent;
      platform::MemoryPreferenceStore& store = memoryStore(first);
      store.onFlushed([&] {
        if (cut || !c.cutWhen(durableRecords(store), durableValue(store, TitleScreen::kPendingSpinKey).has_value())) return;
        cut = std::make_shared<platform::MemoryPreferenceStore>(store.flushedEntries(), store.flushedTables());
      });
      auto grid = first.forceEverySpin(c.paidSpin(first));
      first.controller->CLICK_Spin();
      ASSERT_TRUE(first.runUntil([&] { return cut != nullptr; }));
      store.onFlushed(nullptr);
    }

    platform::Services services = platform::Services::forTests();
    services.prefs = cut;
    testing::HeadlessGame again(std::move(services));
    EveryDurableState states(*cut, indent);
    again.ads().setReady(false);
    again.open(kTitleScene);
    again.clock().advance(kBonusDueAfter);
    ASSERT_TRUE(again.runUntil([&] { return again.stage.scene().findComponent<MessageBox>() != nullptr; }, 5.0));
    again.stage.scene().findComponent<MessageBox>()->CLICK_OK();
    again.open(kGameScene);
    GameController& controller = *again.stage.scene().findComponent<GameController>();
    ASSERT_TRUE(again.runUntil([&] { return testing::playerHasControls(controller) && controller.flow().FreeSpins == 0; }, 120.0));

    const std::vector<slots::GameRecord> records = durableRecords(*cut);
    std::vector<Kind> kinds;
    for (const slots::GameRecord& r : records) kinds.push_back(r.kind);
    ASSERT_EQ(kinds, c.kinds);
    const slots::GameRecord& game = records[c.kinds[0] == Kind::game ? 0 : 1];
    EXPECT_TRUE(game.complete);
    EXPECT_EQ(game.spins.size(), c.spins);
    EXPECT_EQ(records.front().balanceBefore, TitleScreen::kStartingCredits);
    EXPECT_EQ(records.back().balanceAfter, controller.parts.Credits->totalCredits());
  }
}

}  // namespace
}  // namespace velmora
