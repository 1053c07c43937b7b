#pragma once
// Keeps the record of every game on the game screen for recall: a paid spin opens a record, each
// spin done adds its grid and wins, the bonus game its picks, the ad offer its prize, and the
// controller closes the record when the game's follow-up is over (no free spins, bonus game or
// offer left). A bonus paid meanwhile (the daily bonus) is not the game's: it waits in the record
// and follows the game as a record of its own, so that the balances chain from record to record.
//
// Each change goes to the preference store's recall table, and the flush that saves the balance
// it belongs to writes it in the same transaction: a spin's grid is durable in the save that
// strikes the spin off and pays its win, so a cut never leaves a spin both recorded and owed.
//
// A record left open by a process that was cut off is taken up again when play resumes with the
// game's spin, free spins or bonus game still owed, and otherwise closed at the balance as restored.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/records/GameRecord.h"
#include "platform/Component.h"
#include "platform/Event.h"

namespace slots {
struct PendingSpin;
}

namespace velmora {

class GameController;

class GameRecall : public platform::Component {
 public:
  GameController* Controller = nullptr;

  void start() override;
  void update(float dt) override;
  void onDestroy() override;

  // What the game pays besides its spins, told before it is paid into the balance (the payer
  // saves it).
  void bonusGameEnded(const std::vector<int>& picks, int total);
  void adPrize(int amount);
  // A bonus that is not the game's (the daily bonus).
  void bonusPaid(const char* name, std::int64_t amount);
  // The controller's follow-up of a game is over; closes the open record (none: nothing).
  void gameEnded();

  // The record of the game under way, if any.
  const std::optional<slots::GameRecord>& current() const { return current_; }

 private:
  void onSpinBegin();
  void onSpinDone();
  void beginRecord(const slots::PendingSpin* spin);
  // Closes the open record at this balance (the bonuses paid meanwhile included); not flushed.
  void closeGame(std::int64_t balance);
  std::int64_t walletBalance() const;
  void write();
  bool flush();
  void settleOnce();
  void settleCutOffRecord();

  std::optional<slots::GameRecord> current_;
  bool spinIsFree_ = false;
  bool settled_ = false;
  std::vector<platform::ScopedConnection> connections_;
};

}  // namespace velmora
