#pragma once
// The game's part in scoring a spin, on the machine's object: it prices the progressive
// jackpots (a "Jackpot" win of 5, 6 or 7 symbols pays that meter, times the bet per line, instead
// of its table pay) and
// says what a win awards beyond credits (3, 4 or 5 "Free Spins" give 5, 10 or 15 free spins;
// exactly 3 "Bonus Game" symbols start the bonus game). The machine asks it when the bet is taken;
// when the outcome is published the meter it paid restarts.
#include <optional>
#include <string_view>

#include "engine/outcome/OutcomeFeatures.h"
#include "platform/Component.h"
#include "platform/Event.h"

namespace slots {
class Slot;
}

namespace velmora {

class JackpotMeters;

class GameFeatures : public platform::Component, public slots::OutcomeFeatures {
 public:
  // The symbol sets that mean something to the game, matched exactly.
  static constexpr std::string_view kFreeSpinsSet = "Free Spins";
  static constexpr std::string_view kBonusGameSet = "Bonus Game";
  // The set whose wins of kFirstJackpotMatches .. + 2 symbols pay the progressive jackpots.
  static constexpr std::string_view kJackpotSetName = "Jackpot";
  static constexpr int kFirstJackpotMatches = 5;

  // Free spins granted by a "Free Spins" win of 3, 4 and 5 symbols (0 for any other count).
  static int freeSpinsFor(int matches);
  // The meter (0, 1 or 2) a win pays, if it is a jackpot win.
  static std::optional<int> jackpotOf(const slots::SpinWin& win);

  JackpotMeters* jackpots = nullptr;  // none: jackpot wins keep their table pays

  void onEnable() override;
  void onDisable() override;

  std::optional<std::int64_t> price(const slots::SpinWin& win, const slots::Wager& wager) const override;
  void award(const slots::SpinWin& win, slots::SpinOutcome& outcome) const override;

 private:
  void restartPaidMeters(const slots::SpinOutcome& outcome);

  slots::Slot* slot_ = nullptr;
  platform::ScopedConnection published_;
};

}  // namespace velmora
