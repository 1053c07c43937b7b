#pragma once
// The player's experience and level. Every spin of its machine adds its total bet as experience,
// once (a free spin too: its bet is what the player would have staked; a spin played again after a
// cut earns nothing more); level n
// begins at (n - 1)² × xpBase experience, so with xpBase 50 levels begin at 0, 50, 200, 450,
// 800, ... The meter object carries this component and shows the way to the next level as its
// horizontal scale. Experience is stored under "CurrentXP" at every award (flushed with the
// game's other saves) and read back at start when the machine's credits are persistent.
#include <string>
#include <string_view>

#include "platform/Component.h"
#include "platform/Event.h"

namespace platform {
class GameObject;
}

namespace slots {
class Slot;
}

namespace velmora {

class Leveling : public platform::Component {
 public:
  static constexpr std::string_view kCurrentXPKey = "CurrentXP";

  int xpBase = 50;
  int currentXP = 0;
  int xpToNext = 0;     // experience at which the next level begins
  int xpToCurrent = 0;  // experience at which the current level began
  float percentToNext = 0.0f;  // 0 .. 1 of the way from the current level to the next
  platform::GameObject* xpMeter = nullptr;
  slots::Slot* slot = nullptr;
  // The scene object of the machine this meter follows.
  std::string machineName = "Sunport";

  // Adds the experience (never wrapping past the largest int), updates the meter and stores it.
  void AwardXp(int amount);
  // Sets xpToNext, xpToCurrent and percentToNext and returns the level; 0 (fields zeroed) for an
  // xpBase that is not positive, which has no level curve.
  int computeLevel();
  int GetLevel();

  void start() override;
  void onEnable() override;
  void onDisable() override;

 private:
  void showMeter();
  void listen();

  platform::ScopedConnection spinTaken_;
};

}  // namespace velmora
