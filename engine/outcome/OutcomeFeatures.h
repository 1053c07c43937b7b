#pragma once
// The game's part in scoring a spin, handed to the evaluator: a win may be priced otherwise than
// its pay table says (a progressive jackpot), and a win may award something beyond credits (free
// spins, a bonus game). Both are asked as the outcome is worked out, when the bet is taken, so
// the stored outcome already holds what the spin will pay and award.
#include <cstdint>
#include <optional>

#include "engine/outcome/SpinOutcome.h"

namespace slots {

class OutcomeFeatures {
 public:
  virtual ~OutcomeFeatures() = default;

  // What the spin pays for the win when the game prices it; nullopt: its table pay stands.
  virtual std::optional<std::int64_t> price(const SpinWin& win, const Wager& wager) const = 0;
  // Adds what the win awards besides its pay to the outcome (free spins, a bonus game).
  virtual void award(const SpinWin& win, SpinOutcome& outcome) const = 0;
};

}  // namespace slots
