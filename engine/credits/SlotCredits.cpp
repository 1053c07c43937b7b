#include "engine/credits/SlotCredits.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "engine/machine/Slot.h"
#include "engine/display/SlotLines.h"
#include "engine/display/SlotWins.h"
#include "platform/GameObject.h"
#include "platform/Stage.h"

namespace slots {

void SlotCredits::awake() { restore(); }

Slot* SlotCredits::machine() {
  slot = gameObject().getComponent<Slot>();
  return slot;
}

void SlotCredits::setCredits(int creds) {
  if (slot != nullptr) slot->log("setting credits = " + std::to_string(creds));
  credits = creds;
}

void SlotCredits::depositCredits(int deposit) {
  if (slot != nullptr) slot->log("setting slot credits = " + std::to_string(deposit));
  credits = cappedSum(credits, deposit);
}

void SlotCredits::debitBet() {
  finishCreditCount();
  // The finished count-off brought credits to totalCredits(), which covers the bet.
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

void SlotCredits::settleSpin(std::int64_t won) {
  pendingSpin.reset();
  writePendingSpin();
  if (won >= 1) {
    awardWin(won);  // saves
  } else {
    save();
  }
}

void SlotCredits::refundPendingSpin() {
  if (!pendingSpin) return;
  credits = money::toInt(std::int64_t{credits} + pendingSpin->bet);
  totalIn -= pendingSpin->bet;
  pendingSpin.reset();
  writePendingSpin();
  save();
}

void SlotCredits::beginCountOff(int amount, float seconds, bool bonus) {
  creditsTween = stage().tweens().intValue(
      [this] { return countingQueue; }, [this](int v) { countingQueue = v; }, amount, seconds,
      platform::Ease::Linear,
      [this, bonus] {
        if (bonus) {
          completedBonusCreditTween();
        } else {
          completedCreditTween();
        }
      },
      &gameObject());
}

void SlotCredits::awardWin(std::int64_t amount) {
  finishCreditCount();
  // What passes an int could never be held by the balance either (it stops at the top).
  const int paid = money::toInt(amount);
  lastWin = paid;
  queue = paid;
  const float scale = slot != nullptr ? slot->timeScale : 1.0f;
  beginCountOff(paid, std::clamp(static_cast<float>(paid) * 0.05f, 2.0f, 3.0f) * scale, false);
  if (slot != nullptr) SlotEvents::beginCreditWinCountOff(lastWin);
  totalOut = money::add(totalOut, paid);
  save();
}

void SlotCredits::awardBonus(int amount, bool addToTotalIn) {
  finishCreditCount();
  queue = amount;
  beginCountOff(amount, std::clamp(static_cast<float>(amount) * 0.0005f, 2.0f, 3.0f), true);
  if (slot != nullptr) SlotEvents::beginCreditBonusCountOff(amount);
  if (addToTotalIn) totalOut = money::add(totalOut, amount);
  save();
}

void SlotCredits::completedCreditTween() {
  credits = cappedSum(credits, queue);
  queue = 0;
  countingQueue = 0;
  if (slot != nullptr) SlotEvents::completedCreditCountOff(lastWin);
}

void SlotCredits::completedBonusCreditTween() {
  credits = cappedSum(credits, queue);
  queue = 0;
  countingQueue = 0;
  if (slot != nullptr) SlotEvents::completedBonusCreditCountOff();
}

void SlotCredits::finishCreditCount() {
  if (creditsTween.valid() && stage().tweens().isActive(creditsTween)) stage().tweens().complete(creditsTween);
}

bool SlotCredits::stepBet(int direction) {
  const auto& bets = slot->betsPerLine;
  const int n = static_cast<int>(bets.size());
  if (std::none_of(bets.begin(), bets.end(), [](const BetOption& b) { return b.canBet; })) {
    slot->logConfigError(fmt::format("ERROR: No bet per line is allowed; the bet stays at {}.", betPerLine));
    return false;
  }
  int index = betPerLineIndex;
  do {
    index = ((index + direction) % n + n) % n;
  } while (!bets[static_cast<std::size_t>(index)].canBet);
  betPerLineIndex = index;
  betPerLine = bets[static_cast<std::size_t>(index)].value;
  return true;
}

void SlotCredits::changeBet(int direction) {
  if (machine() == nullptr) return;
  if (slot->state == SlotState::playingwins) {
    // The win display stops cycling; its boxes stay until the next spin.
    slot->setState(SlotState::ready);
    changeBet(direction);
  } else if (slot->state == SlotState::ready && stepBet(direction)) {
    if (direction > 0) {
      SlotEvents::incrementedBet(betPerLine);
    } else {
      SlotEvents::decrementedBet(betPerLine);
    }
  }
  save();
}

void SlotCredits::incBetPerLine() { changeBet(+1); }

void SlotCredits::decBetPerLine() { changeBet(-1); }

int SlotCredits::numberOfLines() { return slot != nullptr ? static_cast<int>(slot->lines.size()) : 0; }

void SlotCredits::changeLines(int direction) {
  if (slot == nullptr) return;
  if (slot->state == SlotState::playingwins) {
    // Unlike a bet change, a change of lines takes the shown win down: its line may no longer
    // be played.
    slot->setState(SlotState::ready);
    if (slot->refs.wins != nullptr) slot->refs.wins->reset();
    changeLines(direction);
  } else if (slot->state == SlotState::ready) {
    linesPlayed += direction;
    if (linesPlayed > numberOfLines()) linesPlayed = 1;
    if (linesPlayed < 1) linesPlayed = numberOfLines();
    if (direction > 0) {
      SlotEvents::incrementedLinesPlayed(linesPlayed);
    } else {
      SlotEvents::decrementedLinesPlayed(linesPlayed);
    }
    if (slot->refs.lines != nullptr) slot->refs.lines->displayLines(linesPlayed);
  }
  save();
}

void SlotCredits::incLinesPlayed() { changeLines(+1); }

void SlotCredits::decLinesPlayed() { changeLines(-1); }

void SlotCredits::betMaxPerLine() {
  if (machine() == nullptr) return;
  const auto& bets = slot->betsPerLine;
  int best = -1;
  for (std::size_t i = 0; i < bets.size(); ++i) {
    if (bets[i].canBet && (best < 0 || bets[i].value > bets[static_cast<std::size_t>(best)].value)) {
      best = static_cast<int>(i);
    }
  }
  if (best < 0) return;
  betPerLineIndex = best;
  betPerLine = bets[static_cast<std::size_t>(best)].value;
}

void SlotCredits::setBetAllowed(int index, bool allowed) {
  if (machine() == nullptr) return;
  if (index < 0 || index >= static_cast<int>(slot->betsPerLine.size())) {
    slot->logConfigError(fmt::format("ERROR: There is no bet per line {}; the machine has {}.", index,
                                     slot->betsPerLine.size()));
    return;
  }
  slot->betsPerLine[static_cast<std::size_t>(index)].canBet = allowed;
  save();
}

void SlotCredits::enableBet(int index) { setBetAllowed(index, true); }

void SlotCredits::disableBet(int index) { setBetAllowed(index, false); }

}  // namespace slots
