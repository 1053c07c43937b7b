#pragma once
// The record of one game for recall: a paid spin with everything it brings (free spins, a bonus
// game, a prize), as the player saw it. Grids are reel by reel, top visible row first, as symbol
// indices; a win names its cells as [reel, row] in that grid. Amounts are in credits.
//
// Credits given outside a game's own bets and wins (a daily bonus, a reward) are a record of their
// own, a bonus record, so that each record's balanceBefore is the balanceAfter of the one before.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/services/Clock.h"

namespace slots {

struct RecordedWin {
  bool scatter = false;    // else a line win
  int line = 0;            // the payline as shown to the player (from 1); 0 for a scatter
  std::string set;         // the symbol set's name
  int matches = 0;
  std::vector<int> symbols;               // the symbol of each cell of the win
  std::vector<std::array<int, 2>> cells;  // [reel, row]
  std::int64_t amount = 0;
};

struct RecordedSpin {
  bool free = false;
  std::vector<std::vector<int>> grid;
  std::vector<RecordedWin> wins;
  std::int64_t won() const;
};

// A record's time: the local date and time, "YYYY-MM-DD HH:MM:SS".
std::string recordTime(platform::Ticks now);

// Credits given outside the play of a game.
struct RecordedBonus {
  std::string name;  // what the game calls it ("Daily bonus")
  std::int64_t amount = 0;
  std::string time;  // when it was paid
};

struct GameRecord {
  enum class Kind { game, bonus };

  // A bonus record of credits paid on the balance before them.
  static GameRecord ofBonus(const RecordedBonus& bonus, std::int64_t balanceBefore);

  std::int64_t id = 0;   // increasing from record to record
  Kind kind = Kind::game;
  std::string time;      // when the game began (or the bonus was paid)
  int betPerLine = 0;
  int linesPlayed = 0;
  std::int64_t balanceBefore = 0;  // before the bet
  std::int64_t balanceAfter = 0;   // after the game's last prize
  std::vector<RecordedSpin> spins;
  std::vector<std::int64_t> bonusPicks;  // each pick of the bonus game, in order
  std::int64_t bonusWin = 0;             // the bonus game's total
  std::int64_t adPrize = 0;
  bool complete = false;  // false while the game is under way (or was cut off)
  bool finishedOnRestart = false;  // the game was cut off and closed when play began again
  // A game's: bonuses paid while it was under way. They are not the game's: when it closes its
  // balanceAfter leaves them out, and each follows it as a bonus record.
  std::vector<RecordedBonus> bonusesMeanwhile;
  // A bonus record's bonus.
  RecordedBonus bonus;

  std::int64_t totalBet() const { return std::int64_t{betPerLine} * linesPlayed; }
  std::int64_t totalWon() const;

  nlohmann::json toJson() const;
  // nullopt for a text that is not a record (or is of a kind this reader does not know). A text
  // without a kind is a game's.
  static std::optional<GameRecord> fromJson(const nlohmann::json& json);
};

}  // namespace slots
