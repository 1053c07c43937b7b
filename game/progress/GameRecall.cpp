#include "game/progress/GameRecall.h"

#include <fmt/format.h>

#include "engine/records/GameRecordBook.h"
#include "engine/machine/Slot.h"
#include "engine/credits/SlotCredits.h"
#include "engine/records/SpinRecording.h"
#include "game/controller/GameController.h"
#include "platform/services/CivilTime.h"
#include "platform/services/Services.h"

namespace velmora {
namespace {

std::string localTimeText(platform::Ticks now) {
  const platform::CivilTime c = platform::civilFromTicks(now);
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", c.year, c.month, c.day, c.hour, c.minute, c.second);
}

}  // namespace

void GameRecall::start() {
  slots::Slot* slot = Controller ? Controller->parts.SlotGame : nullptr;
  if (!slot) return;
  connections_.push_back(platform::connect(slot->signals().OnSpinBegin, [this](const slots::SpinWin*) { onSpinBegin(); }));
  connections_.push_back(platform::connect(slot->signals().OnSpinDone, [this](std::int64_t won, std::int64_t) { onSpinDone(won); }));
}

void GameRecall::onDestroy() { connections_.clear(); }

// After every start of the screen has run, so that whatever the controller restored is known.
void GameRecall::update(float) {
  if (settled_) return;
  settled_ = true;
  settleCutOffRecord();
}

void GameRecall::settleCutOffRecord() {
  if (current_ || !services().prefs || !Controller) return;
  slots::GameRecordBook book(*services().prefs);
  std::optional<slots::GameRecord> last = book.latest();
  if (!last || last->complete) return;
  current_ = std::move(last);
  // Play goes on with it: the spin it was cut off in is played again, and what it won follows.
  const bool spinOwed = Controller->parts.SlotGame && Controller->parts.SlotGame->hasPendingSpin();
  current_->finishedOnRestart = true;
  if (spinOwed || Controller->flow().FreeSpins > 0 || Controller->flow().NeedsMiniGame) return;
  gameEnded();
}

void GameRecall::beginRecord(bool paid) {
  const slots::SlotCredits* credits = Controller ? Controller->parts.Credits : nullptr;
  slots::GameRecord r;
  r.time = localTimeText(services().clock->now());
  if (credits) {
    r.betPerLine = credits->betPerLine;
    r.linesPlayed = credits->linesPlayed;
    // The bet has been taken when the spin begins.
    r.balanceBefore = std::int64_t{credits->totalCredits()} + (paid ? credits->totalBet() : 0);
  }
  current_ = std::move(r);
}

void GameRecall::onSpinBegin() {
  // The machine may finish a spin owed from before ahead of this component's first frame.
  if (!settled_) {
    settled_ = true;
    settleCutOffRecord();
  }
  const slots::Slot* slot = Controller ? Controller->parts.SlotGame : nullptr;
  if (slot && slot->replaying() && Controller->parts.Credits && Controller->parts.Credits->pendingSpin) {
    // The spin the game was cut off in belongs to the game it began (its record, when that
    // reached the file before the cut; else a new one).
    spinIsFree_ = Controller->parts.Credits->pendingSpin->free;
    if (!current_) beginRecord(!spinIsFree_);
    write();
    flush();
    return;
  }
  // The controller spins for free while it holds free spins, and counts one off afterwards.
  spinIsFree_ = Controller && Controller->flow().FreeSpins > 0;
  if (!spinIsFree_) {
    gameEnded();  // a game still open here had nothing more to come
    beginRecord(true);
  } else if (!current_) {
    beginRecord(false);
  }
  write();
  flush();
}

void GameRecall::onSpinDone(std::int64_t won) {
  const slots::SpinOutcome* outcome = Controller && Controller->parts.SlotGame ? Controller->parts.SlotGame->shownOutcome() : nullptr;
  if (!current_ || !outcome) return;
  current_->spins.push_back(slots::recordSpin(*outcome, spinIsFree_));
  write();
  // A win is saved with the balance it pays into; a spin that pays nothing saves nothing else.
  if (won < 1) flush();
}

void GameRecall::bonusGameEnded(const std::vector<int>& picks, int total) {
  if (!current_) return;
  current_->bonusPicks.insert(current_->bonusPicks.end(), picks.begin(), picks.end());
  current_->bonusWin += total;
  write();
}

void GameRecall::adPrize(int amount) {
  if (!current_) return;
  current_->adPrize += amount;
  write();
}

void GameRecall::gameEnded() {
  if (!current_) return;
  if (Controller && Controller->parts.Credits) current_->balanceAfter = Controller->parts.Credits->totalCredits();
  current_->complete = true;
  write();
  current_.reset();
  // The balance is written and flushed with the closed record.
  if (Controller && Controller->parts.Credits)
    Controller->parts.Credits->save();
  else
    flush();
}

void GameRecall::write() {
  if (!current_ || !services().prefs) return;
  slots::GameRecordBook(*services().prefs).write(*current_);
}

bool GameRecall::flush() { return services().prefs && services().prefs->flush(); }

}  // namespace velmora
