#include "game/progress/GameRecall.h"

#include "engine/credits/SlotCredits.h"
#include "engine/machine/Slot.h"
#include "engine/records/GameRecordBook.h"
#include "engine/records/SpinRecording.h"
#include "game/controller/GameController.h"
#include "game/progress/BonusNames.h"
#include "platform/services/Services.h"

namespace velmora {

void GameRecall::start() {
  slots::Slot* slot = Controller ? Controller->parts.SlotGame : nullptr;
  if (!slot) return;
  connections_.push_back(platform::connect(slot->signals().OnSpinBegin, [this](const slots::SpinWin*) { onSpinBegin(); }));
  connections_.push_back(platform::connect(slot->signals().OnSpinDone, [this](std::int64_t, std::int64_t) { onSpinDone(); }));
}

void GameRecall::onDestroy() { connections_.clear(); }

// After every start of the screen has run, so that whatever the controller restored is known.
void GameRecall::update(float) { settleOnce(); }

void GameRecall::settleOnce() {
  if (settled_) return;
  settled_ = true;
  settleCutOffRecord();
}

void GameRecall::settleCutOffRecord() {
  if (current_ || !services().prefs || !Controller) return;
  std::optional<slots::GameRecord> last = slots::GameRecordBook(*services().prefs).latest();
  if (!last || last->kind != slots::GameRecord::Kind::game || last->complete) return;
  current_ = std::move(last);
  // Play goes on with it: the spin it was cut off in is played again, and what it won follows.
  const bool spinOwed = Controller->parts.SlotGame && Controller->parts.SlotGame->hasPendingSpin();
  current_->finishedOnRestart = true;
  if (spinOwed || Controller->flow().FreeSpins > 0 || Controller->flow().NeedsMiniGame) return;
  gameEnded();
}

std::int64_t GameRecall::walletBalance() const {
  const slots::SlotCredits* credits = Controller ? Controller->parts.Credits : nullptr;
  return credits ? credits->totalCredits() : 0;
}

void GameRecall::beginRecord(const slots::PendingSpin* spin) {
  const slots::SlotCredits* credits = Controller ? Controller->parts.Credits : nullptr;
  slots::GameRecord r;
  r.time = slots::recordTime(services().clock->now());
  if (credits) {
    r.betPerLine = spin ? spin->betPerLine : credits->betPerLine;
    r.linesPlayed = spin ? spin->linesPlayed : credits->linesPlayed;
    // The bet has been taken when the spin begins.
    r.balanceBefore = walletBalance() + (spin ? spin->bet : 0);
  }
  current_ = std::move(r);
}

void GameRecall::onSpinBegin() {
  // The machine may finish a spin owed from before ahead of this component's first frame.
  settleOnce();
  const slots::Slot* slot = Controller ? Controller->parts.SlotGame : nullptr;
  const slots::SlotCredits* credits = Controller ? Controller->parts.Credits : nullptr;
  // The machine stores a spin with its bet before it begins, the one owed from before too.
  const slots::PendingSpin* spin = credits && credits->pendingSpin ? &*credits->pendingSpin : nullptr;
  spinIsFree_ = spin ? spin->free : Controller && Controller->flow().FreeSpins > 0;
  // A paid spin played again after a cut keeps its own record when that reached the file: one
  // opened for it and holding no spin yet (an older game's holds at least its paid spin).
  const bool ownRecord = slot && slot->replaying() && current_ && current_->spins.empty();
  if (!spinIsFree_ && !ownRecord) {
    // A paid spin begins a game; one still open had nothing more to come, and ended before this bet.
    closeGame(walletBalance() + (spin ? spin->bet : 0));
    beginRecord(spin);
  } else if (!current_) {
    beginRecord(spin);
  }
  write();
  flush();
}

// Not flushed here: the machine saves next, striking the spin off and paying its win, and the
// spin's grid goes with that save.
void GameRecall::onSpinDone() {
  const slots::SpinOutcome* outcome = Controller && Controller->parts.SlotGame ? Controller->parts.SlotGame->shownOutcome() : nullptr;
  if (!current_ || !outcome) return;
  current_->spins.push_back(slots::recordSpin(*outcome, spinIsFree_));
  write();
}

void GameRecall::bonusGameEnded(const std::vector<int>& picks, int total) {
  if (!current_) {
    bonusPaid(bonus_name::kBonusGame, total);
    return;
  }
  current_->bonusPicks.insert(current_->bonusPicks.end(), picks.begin(), picks.end());
  current_->bonusWin += total;
  write();
}

void GameRecall::adPrize(int amount) {
  if (!current_) {
    bonusPaid(bonus_name::kVideoPrize, amount);
    return;
  }
  current_->adPrize += amount;
  write();
}

void GameRecall::bonusPaid(const char* name, std::int64_t amount) {
  if (amount <= 0 || !services().prefs) return;
  const slots::RecordedBonus bonus{name, amount, slots::recordTime(services().clock->now())};
  if (current_) {
    current_->bonusesMeanwhile.push_back(bonus);
    write();
  } else {
    slots::GameRecordBook(*services().prefs).recordBonus(bonus, walletBalance());
  }
}

void GameRecall::gameEnded() {
  if (!current_) return;
  closeGame(walletBalance());
  // The balance is written and flushed with the closed record.
  if (Controller && Controller->parts.Credits)
    Controller->parts.Credits->save();
  else
    flush();
}

void GameRecall::closeGame(std::int64_t balance) {
  if (current_ && services().prefs) slots::GameRecordBook(*services().prefs).close(*current_, balance);
  current_.reset();
}

void GameRecall::write() {
  if (!current_ || !services().prefs) return;
  slots::GameRecordBook(*services().prefs).write(*current_);
}

bool GameRecall::flush() { return services().prefs && services().prefs->flush(); }

}  // namespace velmora
