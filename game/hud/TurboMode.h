#pragma once
// The game screen's turbo switch: quicker reels, a quicker win display and count-up. Only time
// changes: every reel takes as many steps as before, and the pays are the machine's. The choice
// is kept in the preference store under "Turbo" (1 on, 0 off).
#include "platform/Component.h"
#include "platform/Toggle.h"

namespace slots {
class Slot;
}

namespace velmora {

class TurboMode : public platform::Component {
 public:
  static constexpr const char* kKey = "Turbo";
  // What turbo leaves of the reels' and the win display's times.
  static constexpr float kTimeScale = 0.4f;

  slots::Slot* SlotGame = nullptr;
  platform::Toggle* Switch = nullptr;

  void start() override;
  // The switch's handler: turbo as chosen, and the choice stored.
  void SELECT_Turbo(bool on);
  // Turbo for this run only, the player's stored choice left as it is (a measuring run).
  void setForThisRun(bool on);
  bool isOn() const { return on_; }

 private:
  void apply();

  bool on_ = false;
  float showWinTime_ = 0.0f;
  float delayBetweenWins_ = 0.0f;
};

}  // namespace velmora
