#pragma once
// The session's figures on the game screen, small and out of the way: time played, spins, the
// result of play (won less staked) and, apart, the bonuses received. Time counts while the game
// screen shows; the machine's spins are counted here with their bets and wins.
#include <cstdint>
#include <string>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/TextLabel.h"

namespace slots {
class Slot;
}

namespace velmora {

class SessionFigures : public platform::Component {
 public:
  slots::Slot* SlotGame = nullptr;  // the machine whose spins are counted
  platform::TextLabel* SessionText = nullptr;

  void start() override;
  void update(float dt) override;
  void onDestroy() override {
    spinBegun_ = {};
    spinDone_ = {};
  }

  // "Played 12:05   Spins 34\nResult of play -120\nBonuses +20,000"
  static std::string text();

 private:
  // What the text shows: it is written again only when one of these has changed (the time once
  // a second), not every frame.
  struct Shown {
    std::int64_t seconds = -1, spins = 0, resultOfPlay = 0, bonuses = 0;
    bool operator==(const Shown&) const = default;
  };
  void show();

  Shown shown_;
  platform::ScopedConnection spinBegun_;
  platform::ScopedConnection spinDone_;
};

}  // namespace velmora
