#pragma once

namespace slots {

// One bet-per-line value and whether the player may currently choose it.
struct BetOption {
  int value = 0;
  bool canBet = false;
};

}  // namespace slots
