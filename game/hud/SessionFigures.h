#pragma once
// The session's figures on the game screen, small and out of the way: time played, spins and
// the net result since the session began. Time counts while the game screen shows.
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
  slots::Slot* SlotGame = nullptr;  // the machine whose spins and balance are counted
  platform::TextLabel* SessionText = nullptr;

  void start() override;
  void update(float dt) override;
  void onDestroy() override { spinBegun_ = {}; }

  // "Played 12:05   Spins 34\nNet -120"
  std::string text() const;

 private:
  platform::ScopedConnection spinBegun_;
};

}  // namespace velmora
