#pragma once
// The game's part in scoring a spin, on the machine's object, following the machine file's feature
// rules: it prices the progressive jackpots (a jackpot win pays its meter, times the bet per line,
// instead of its table pay) and says what a win awards beyond credits (free spins, the bonus
// game). The machine asks it when the bet is taken; when the outcome is published the meter it paid
// restarts.
#include <optional>

#include "engine/outcome/FeatureRules.h"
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
  slots::FeatureRules rules;          // the machine file's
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
