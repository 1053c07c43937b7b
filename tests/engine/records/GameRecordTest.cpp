// Game records: what a record holds survives its stored text, rows that are not records are
// skipped rather than taken for one, and the book keeps exactly the newest games.
#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/records/GameRecordBook.h"
#include "platform/services/Log.h"
#include "platform/services/MemoryPreferenceStore.h"

namespace slots {
namespace {

GameRecord sampleGame() {
  GameRecord r;
  r.time = "2026-06-01 12:00:42";
  r.betPerLine = 5;
  r.linesPlayed = 20;
  r.balanceBefore = 5'000'000'000;  // past the range of an int
  r.balanceAfter = 4'999'999'980;
  RecordedSpin paid;
  paid.grid = {{8, 0, 0}, {8, 1, 1}, {8, 0, 0}, {1, 1, 1}, {0, 0, 0}};
  paid.wins.push_back({false, 2, "Hot Dog", 3, {8, 8, 8}, {{0, 0}, {1, 0}, {2, 0}}, 45});
  paid.wins.push_back({true, 0, "Free Spins", 3, {10, 10, 10}, {{0, 1}, {2, 2}, {4, 0}}, 10});
  RecordedSpin free;
  free.free = true;
  free.grid = {{0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {0, 1, 2}, {3, 4, 5}};
  r.spins = {paid, free};
  r.bonusPicks = {50, 75, 1300};
  r.bonusWin = 1425;
  r.adPrize = 10'000;
  r.complete = true;
  return r;
}

TEST(GameRecord, EveryFieldSurvivesItsJson) {
  GameRecord r = sampleGame();
  r.id = 12;
  r.finishedOnRestart = true;
  const nlohmann::json j = r.toJson();
  EXPECT_EQ(j["spins"][0]["wins"][0]["kind"], "line");
  EXPECT_EQ(j["spins"][0]["wins"][1]["kind"], "scatter");
  EXPECT_TRUE(j["spins"][0]["wins"][1]["line"].is_null());
  EXPECT_EQ(j["totalBet"], 100);
  EXPECT_EQ(j["totalWon"], 45 + 10 + 1425 + 10'000);

  const std::optional<GameRecord> back = GameRecord::fromJson(nlohmann::json::parse(j.dump()));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->toJson(), j);
}

// A bonus record and a game holding a bonus paid meanwhile survive their JSON; a row stored before
// records had kinds is a game's; a kind this reader does not know is not taken for one.
TEST(GameRecord, KindsSurviveTheirJsonAndOldRowsAreGames) {
  GameRecord bonus = GameRecord::ofBonus({"Daily bonus", 20'000, "2026-06-02 08:00:00"}, 4'980);
  bonus.id = 3;
  const nlohmann::json j = bonus.toJson();
  EXPECT_EQ(j["kind"], "bonus");
  EXPECT_EQ(j["bonus"], "Daily bonus");
  EXPECT_EQ(j["amount"], 20'000);
  EXPECT_EQ(j["balanceAfter"], 24'980);
  EXPECT_EQ(j["spins"], nlohmann::json::array()) << "a reader of games only sees a game with no spin";
  const std::optional<GameRecord> backBonus = GameRecord::fromJson(nlohmann::json::parse(j.dump()));
  ASSERT_TRUE(backBonus);
  EXPECT_EQ(backBonus->kind, GameRecord::Kind::bonus);
  EXPECT_EQ(backBonus->toJson(), j);

  GameRecord open = sampleGame();
  open.complete = false;
  open.bonusesMeanwhile.push_back({"Daily bonus", 20'000, "2026-06-01 12:01:00"});
  const nlohmann::json withBonus = open.toJson();
  EXPECT_EQ(GameRecord::fromJson(nlohmann::json::parse(withBonus.dump()))->toJson(), withBonus);

  nlohmann::json old = sampleGame().toJson();
  old.erase("kind");
  old.erase("bonusesMeanwhile");
  const std::optional<GameRecord> oldGame = GameRecord::fromJson(old);
  ASSERT_TRUE(oldGame);
  EXPECT_EQ(oldGame->kind, GameRecord::Kind::game);
  EXPECT_TRUE(oldGame->bonusesMeanwhile.empty());

  nlohmann::json unknown = j;
  unknown["kind"] = "refund";
  EXPECT_FALSE(GameRecord::fromJson(unknown));
}

TEST(GameRecord, TextsThatAreNotRecordsAreRefused) {
  const nlohmann::json good = sampleGame().toJson();
  nlohmann::json noSpins = good;
  noSpins.erase("spins");
  nlohmann::json badGrid = good;
  badGrid["spins"][0]["grid"] = "x";
  nlohmann::json badAmount = good;
  badAmount["spins"][0]["wins"][0]["amount"] = "lots";
  for (const nlohmann::json& j : {nlohmann::json(nullptr), nlohmann::json::array(), noSpins, badGrid, badAmount}) {
    EXPECT_FALSE(GameRecord::fromJson(j)) << j.dump();
  }
}

TEST(GameRecordBook, KeepsTheNewestGamesAndSkipsUnreadableRows) {
  platform::MemoryPreferenceStore store;
  GameRecordBook book(store, 3);
  for (int i = 0; i < 5; ++i) {
    GameRecord r = sampleGame();
    r.balanceBefore = i;
    book.write(r);
    EXPECT_EQ(r.id, i + 1);
  }
  std::vector<GameRecord> kept = book.all();
  ASSERT_EQ(kept.size(), 3u);
  EXPECT_EQ(kept.front().balanceBefore, 2);  // oldest first
  EXPECT_EQ(kept.back().balanceBefore, 4);
  EXPECT_EQ(store.rows(GameRecordBook::kTable).size(), 3u);

  // Rewriting the open game keeps its row; nothing else is dropped.
  GameRecord last = kept.back();
  last.adPrize = 99;
  book.write(last);
  EXPECT_EQ(book.latest()->adPrize, 99);
  EXPECT_EQ(book.all().size(), 3u);

  platform::log::Capture capture;
  store.setRow(GameRecordBook::kTable, 6, "{not json");
  store.setRow(GameRecordBook::kTable, 7, sampleGame().toJson().dump());  // its id is not 7
  EXPECT_EQ(book.latest()->id, 5);
  EXPECT_EQ(book.newest(2).size(), 2u);
  EXPECT_TRUE(capture.contains("cannot be read"));
}

// A bonus paid while a game is open (one cut off, whose record the store holds open) waits in it;
// when the game closes it ends at its own balance and the bonuses follow it, chaining on. A bonus
// with no game open is a record at once.
TEST(GameRecordBook, BonusesPaidDuringAGameFollowItWhenItCloses) {
  platform::MemoryPreferenceStore store;
  GameRecordBook book(store);
  book.recordBonus({"First-play reward", 25'000, "t0"}, 5'000);
  GameRecord game = sampleGame();
  game.balanceBefore = 30'000;
  game.complete = false;
  book.write(game);
  book.recordBonus({"Daily bonus", 20'000, "t1"}, 29'900);  // the balance before: not used, the game is open
  EXPECT_EQ(book.all().size(), 2u) << "waiting in the open game";
  GameRecord open = *book.latest();
  ASSERT_EQ(open.bonusesMeanwhile.size(), 1u);
  book.recordBonus({"Notifications reward", 10'000, "t2"}, 49'900);

  open = *book.latest();
  const std::int64_t ownEnd = 30'000 - open.totalBet() + open.totalWon();
  book.close(open, ownEnd + 30'000);
  const std::vector<GameRecord> all = book.all();
  ASSERT_EQ(all.size(), 4u);
  EXPECT_EQ(all[0].balanceAfter, 30'000);
  EXPECT_EQ(all[1].balanceBefore, 30'000);
  EXPECT_EQ(all[1].balanceAfter, ownEnd) << "the game's own bets and wins";
  EXPECT_TRUE(all[1].complete);
  EXPECT_TRUE(all[1].bonusesMeanwhile.empty());
  EXPECT_EQ(all[2].bonus.name, "Daily bonus");
  EXPECT_EQ(all[2].time, "t1");
  EXPECT_EQ(all[2].balanceBefore, all[1].balanceAfter);
  EXPECT_EQ(all[3].bonus.name, "Notifications reward");
  EXPECT_EQ(all[3].balanceBefore, all[2].balanceAfter);
  EXPECT_EQ(all[3].balanceAfter, ownEnd + 30'000);
}

// Ids run 1, 2, ...; an edited table may end where no next id is (the largest integer, or below
// zero). Numbering on would wrap round and later games would overwrite each other: the table is
// set aside whole instead, and the games go on from 1.
TEST(GameRecordBook, ATableWithNoNextIdIsSetAsideAndGamesGoOn) {
  for (const std::int64_t last : {std::numeric_limits<std::int64_t>::max(), std::int64_t{-7}}) {
    platform::MemoryPreferenceStore store;
    GameRecordBook book(store, 3);
    std::map<std::int64_t, std::string> edited;
    for (const std::int64_t id : {std::int64_t{-9}, last}) {
      GameRecord r = sampleGame();
      r.id = id;
      edited[id] = r.toJson().dump();
      store.setRow(GameRecordBook::kTable, id, edited[id]);
    }
    platform::log::Capture capture;
    for (int i = 0; i < 3; ++i) {
      GameRecord r = sampleGame();
      r.balanceBefore = i;
      book.write(r);
      EXPECT_EQ(r.id, i + 1) << last;
    }
    const std::vector<GameRecord> kept = book.all();
    ASSERT_EQ(kept.size(), 3u) << last;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(kept[static_cast<std::size_t>(i)].balanceBefore, i) << last;
    EXPECT_EQ(store.rows("game_recall_bad_1"), edited) << last;
    EXPECT_TRUE(capture.contains("set aside in the table game_recall_bad_1")) << last;
  }
}

}  // namespace
}  // namespace slots
