#pragma once
// Keeps the record of every game on the game screen for recall: a paid spin opens a record, each
// spin done adds its grid and wins, the bonus game its picks, the ad offer its prize, and the
// controller closes the record when the game's follow-up is over (no free spins, bonus game or
// offer left). Each change goes to the preference store's recall table; the flush that saves the
// balance it belongs to writes it, in one transaction, so a record and its balance are durable
// together.
//
// A record left open by a process that was cut off is taken up again when play resumes with the
// game's free spins or bonus game still owed, and otherwise closed at the balance as restored.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/records/GameRecord.h"
#include "platform/Component.h"
#include "platform/Event.h"

namespace velmora {

class GameController;

class GameRecall : public platform::Component {
 public:
  GameController* Controller = nullptr;

  void start() override;
  void update(float dt) override;
  void onDestroy() override;

  void bonusGameEnded(const std::vector<int>& picks, int total);
  void adPrize(int amount);
  // The controller's follow-up of a game is over; closes the open record (none: nothing).
  void gameEnded();

  // The record of the game under way, if any.
  const std::optional<slots::GameRecord>& current() const { return current_; }

 private:
  void onSpinBegin();
  void onSpinDone(std::int64_t won);
  void beginRecord(bool paid);
  void write();
  bool flush();
  void settleCutOffRecord();

  std::optional<slots::GameRecord> current_;
  bool spinIsFree_ = false;
  bool settled_ = false;
  std::vector<platform::ScopedConnection> connections_;
};

}  // namespace velmora
