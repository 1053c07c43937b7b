#pragma once
// The themed machine's heads-up display: total bet, lines played, the last win (or "GOOD
// LUCK!" while the reels spin), the credits as they count up, each with thousands separators;
// the readout of the win on show, the level and the three progressive jackpots in dollars
// ("$1,000"), each as it pays at the bet per line chosen.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Component.h"

namespace platform {
class TextLabel;
}

namespace slots {
class Slot;
}

namespace velmora {

class Leveling;
class JackpotMeters;

class HudReadouts : public platform::Component {
 public:
  static constexpr std::string_view kGoodLuck = "GOOD LUCK!";

  platform::TextLabel* bet = nullptr;
  platform::TextLabel* lines = nullptr;
  platform::TextLabel* won = nullptr;
  platform::TextLabel* credits = nullptr;
  platform::TextLabel* winReadout = nullptr;
  platform::TextLabel* scatter5 = nullptr;
  platform::TextLabel* scatter6 = nullptr;
  platform::TextLabel* scatter7 = nullptr;
  Leveling* leveling = nullptr;
  platform::TextLabel* level = nullptr;
  JackpotMeters* scatters = nullptr;
  slots::Slot* slot = nullptr;
  // The scene object of the machine shown.
  std::string machineName = "Sunport";
  // Shows the credits as the screen counts them itself (the tickets readout). From then on the
  // credits readout follows that count only, so the two never disagree; until then it shows the
  // machine's count-off.
  void showCredits(std::int64_t shown);

  void start() override;
  void update(float dt) override;

 private:
  void refreshWon();
  // Credits, bet, lines and level change outside the win display too (the bet taken, the bet
  // buttons, level-ups), so they follow the machine on every refresh, as the jackpots do.
  void refreshAccount();
  void refreshJackpots();
  bool creditsFollowScreen_ = false;
};

}  // namespace velmora
