#pragma once
// What one spin is worth, decided when its bet is taken and published once when its reels have
// come to rest: the grid it shows, every win with its cells and amount, the total, and what the
// game's features award (free spins, a bonus game). A plain value: it holds symbol indices and
// cells, never scene objects, so it can be stored, compared, logged and scored without a stage.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/machine/SlotEnums.h"

namespace slots {

// A cell of the window: reel key 0 .. from the left, visible row 0 .. from the top (a payline
// may cross a hidden row: -1 above the window, the row count and more below it).
struct Cell {
  int reel = 0;
  int row = 0;
  bool operator==(const Cell&) const = default;
};

// [reel key][visible row], top row first: the symbol index of each cell of the window.
using Grid = std::vector<std::vector<int>>;
// [reel key][row of the whole column], top first, hidden rows included: where each reel rests.
using Columns = std::vector<std::vector<int>>;

// What was staked on the spin (for a free spin: what the player would have staked).
struct Wager {
  int betPerLine = 0;
  int linesPlayed = 0;
  std::int64_t total() const { return std::int64_t{betPerLine} * linesPlayed; }
  bool operator==(const Wager&) const = default;
};

// One win of a spin: the best set of a played payline, or a scatter set counted anywhere.
struct SpinWin {
  int lineNumber = -1;  // 0-based payline; -1 for a scatter win (shown to the player as number + 1)
  int setIndex = 0;
  SetsType setType = SetsType::normal;
  std::string setName;
  int matches = 0;
  std::int64_t tablePay = 0;  // the pay table's amount at the bet
  std::int64_t paid = 0;      // what the spin pays for it: the table pay unless the game re-prices it
  std::vector<Cell> cells;    // the cells that make the win; a line's from the left
  std::vector<int> symbols;   // the symbol standing in each of those cells
  std::string readout;        // "3 HOT DOG ON LINE 2 PAYS 1,000"

  bool isScatter() const { return lineNumber < 0; }
  bool operator==(const SpinWin&) const = default;

  // The one style of every readout: the matches, the set's name upper-cased, where it lies
  // (" ON LINE 2", " SCATTER" or nothing), the pay.
  static std::string readoutOf(int matches, std::string_view setName, std::string_view where, std::int64_t paid);
};

// A linked symbol that stands whole (bottom, middle and top parts in order) on a reel.
struct LinkedLanding {
  int reel = 0;
  std::string linkName;
  bool operator==(const LinkedLanding&) const = default;
};

struct SpinOutcome {
  Columns columns;  // where the reels rest
  Grid grid;        // the window of the columns
  Wager wager;
  std::vector<SpinWin> wins;  // in the order found: played lines by number, then scatter sets
  std::vector<LinkedLanding> linked;
  std::int64_t tableTotal = 0;  // the wins at their table pays
  std::int64_t total = 0;       // what the spin pays: the wins as paid
  int freeSpins = 0;            // free spins the spin awards
  bool bonusGame = false;       // whether it starts the bonus game
  // Configuration faults met while scoring (each once), for the machine's error log.
  std::vector<std::string> problems;

  bool operator==(const SpinOutcome&) const = default;
};

}  // namespace slots
