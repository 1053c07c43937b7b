/*
 * Keeps the machine's balance, the running totals taken in and paid out, the bet and line
 * selection, and a record of the spin in progress. takeSpin debits the bet and writes that record;
 * storeLanding replaces its columns, and strikeOffPendingSpin or refundPendingSpin ends it. Wins
 * and bonuses are added to the balance under a cap. Bet steps pass over values that are not
 * allowed.
 */
#include "engine/credits/SlotCredits.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "engine/machine/Slot.h"
#include "platform/GameObject.h"

namespace slots {

void SlotCredits::awake() { restore(); }

// Looked up on first need and then kept; a failed lookup is tried again on the next call.
Slot* SlotCredits::machine() {
  if (slot_ == nullptr) slot_ = gameObject().getComponent<Slot>();
  return slot_;
}

void SlotCredits::setCredits(int creds) {
  if (slot_ != nullptr) slot_->log("setting credits = " + std::to_string(creds));
  credits = creds;
}

void SlotCredits::depositCredits(int deposit) {
  if (slot_ != nullptr) slot_->log("setting slot credits = " + std::to_string(deposit));
  credits = cappedSum(credits, deposit);
}

void SlotCredits::debitBet() {
  // Only called once canPlaceBet holds: the balance covers the bet, so the result fits an int.
  credits = static_cast<int>(credits - totalBet());
  totalIn = money::add(totalIn, totalBet());
}

bool SlotCredits::placeBet() {
  if (!canPlaceBet()) return false;
  debitBet();
  save();
  return true;
}

bool SlotCredits::takeSpin(bool freeSpin, const std::vector<std::vector<int>>& landing) {
  if (!freeSpin) {
    if (!canPlaceBet()) return false;
    debitBet();
  }
  // A free spin is recorded with a bet of 0, so refunding it returns nothing.
  pendingSpin = PendingSpin{freeSpin ? 0 : totalBet(), betPerLine, linesPlayed, freeSpin, landing};
  writePendingSpin();
  save();
  return true;
}

void SlotCredits::storeLanding(const std::vector<std::vector<int>>& landing) {
  if (!pendingSpin) return;
  pendingSpin->columns = landing;
  writePendingSpin();
  save();
}

// Calls no save() itself, unlike the other methods that change the record.
void SlotCredits::strikeOffPendingSpin() {
  pendingSpin.reset();
  writePendingSpin();
}

void SlotCredits::refundPendingSpin() {
  if (!pendingSpin) return;
  // Uses the recorded bet, not totalBet(), which may have changed since: a spin taken at 50 gives
  // back 50 even if the selection is now 100. Clearing the record makes a second call do nothing.
  credits = money::toInt(std::int64_t{credits} + pendingSpin->bet);
  totalIn -= pendingSpin->bet;
  pendingSpin.reset();
  writePendingSpin();
  save();
}

// Returns the amount after clamping: 3000000000 is paid as 2147483647. totalOut grows by that
// figure even when the balance is capped.
int SlotCredits::payWin(std::int64_t amount) {
  // What passes an int could never be held by the balance either (it stops at the top).
  const int paid = money::toInt(amount);
  lastWin = paid;
  credits = cappedSum(credits, paid);
  totalOut = money::add(totalOut, paid);
  return paid;
}

// Leaves lastWin alone.
void SlotCredits::payBonus(int amount, bool countsTowardsReturn) {
  credits = cappedSum(credits, amount);
  if (countsTowardsReturn) totalOut = money::add(totalOut, amount);
}

bool SlotCredits::stepBet(int direction) {
  if (machine() == nullptr) return false;
  const auto& bets = slot_->definition().betsPerLine;
  const int n = static_cast<int>(bets.size());
  // Without an allowed bet the loop below would never end.
  if (std::none_of(allowed_.begin(), allowed_.end(), [](bool a) { return a; })) {
    slot_->logConfigError(fmt::format("ERROR: No bet per line is allowed; the bet stays at {}.", betPerLine));
    return false;
  }
  int index = betPerLineIndex;
  do {
    // Adding n keeps the index positive when stepping down: with 5 bets, 0 - 1 gives (-1 + 5) % 5
    // = 4.
    index = ((index + direction) % n + n) % n;
  } while (!betAllowed(static_cast<std::size_t>(index)));
  betPerLineIndex = index;
  betPerLine = bets[static_cast<std::size_t>(index)].value;
  return true;
}

// Wraps at both ends: with 20 lines, up from 20 gives 1 and down from 1 gives 20.
int SlotCredits::stepLines(int direction, int lines) {
  linesPlayed += direction;
  if (linesPlayed > lines) linesPlayed = 1;
  if (linesPlayed < 1) linesPlayed = lines;
  return linesPlayed;
}

void SlotCredits::betMaxPerLine() {
  if (machine() == nullptr) return;
  const auto& bets = slot_->definition().betsPerLine;
  int best = -1;
  for (std::size_t i = 0; i < bets.size(); ++i) {
    // The strict comparison keeps the first of equal values.
    if (betAllowed(i) && (best < 0 || bets[i].value > bets[static_cast<std::size_t>(best)].value)) {
      best = static_cast<int>(i);
    }
  }
  if (best < 0) return;
  betPerLineIndex = best;
  betPerLine = bets[static_cast<std::size_t>(best)].value;
}

void SlotCredits::setBetAllowed(int index, bool allowed) {
  if (machine() == nullptr) return;
  if (index < 0 || index >= static_cast<int>(allowed_.size())) {
    slot_->logConfigError(fmt::format("ERROR: There is no bet per line {}; the machine has {}.", index,
                                      allowed_.size()));
    return;
  }
  allowed_[static_cast<std::size_t>(index)] = allowed;
  save();
}

void SlotCredits::enableBet(int index) { setBetAllowed(index, true); }

void SlotCredits::disableBet(int index) { setBetAllowed(index, false); }

}  // namespace slots
