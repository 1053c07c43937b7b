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
