#pragma once
// A spin whose outcome is owed to the player: stored with its bet, in the same save, when the
// bet is taken, and removed in the same save as its win. A machine that finds one when it is
// made plays it again (without a bet) on the stored result, so a run that ended between the
// bet and the pay finishes the spin when the game comes back.
//
// Stored as JSON text: {"bet": 20, "betPerLine": 1, "linesPlayed": 20, "free": false,
// "columns": [[...], ...]}, one column per reel from the left, top cell first, hidden rows
// included; -1 in a cell leaves it to the reel. No columns: the result was not known yet (a spin
// waiting for a supplied result), and the bet is given back.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace slots {

struct PendingSpin {
  std::int64_t bet = 0;  // taken for it; 0 for a free spin
  int betPerLine = 0;
  int linesPlayed = 0;
  bool free = false;
  std::vector<std::vector<int>> columns;

  std::string toText() const;
  // nullopt for text that is not such a record.
  static std::optional<PendingSpin> fromText(std::string_view text);
};

}  // namespace slots
