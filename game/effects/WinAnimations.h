#pragma once
// The symbols' win animation ("playwin"), on the machine's object: every symbol of a win as the
// win display shows it, and a scatter symbol as it lands (not when the player snapped the reels).
#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"

namespace slots {
class Slot;
struct SpinWin;
}  // namespace slots

namespace velmora {

// Plays the win animation of every symbol of the win, as the machine's win display shows them.
void playWinAnimation(const slots::Slot& slot, const slots::SpinWin& win);

class WinAnimations : public platform::Component {
 public:
  void onEnable() override;
  void onDisable() override;

 private:
  slots::Slot* slot_ = nullptr;
  std::vector<platform::ScopedConnection> connections_;
};

}  // namespace velmora
