#pragma once
// The whole game's return beside the base game's, from what one spin brings on average. The
// game scores every spin alike, a free spin at the wager of the paid spin that won it, and a
// free spin can itself award free spins, a bonus game and a jackpot (free spins feed no meter).
// With f the free spins a spin awards on average, a paid spin brings S = 1 / (1 - f) spins in
// all (the free spins that free spins win, a geometric series), and per paid spin, in percent
// of its stake:
//   base game     the spin's pay
//   free spins    (S - 1) x a spin's pay
//   bonus game    S x its chance a spin x its mean pay in bets per line / lines
//   jackpots      S x per meter its hits a spin x its restart value / lines, in place of the
//                 table pays of those wins
//   meters        the share of every paid bet fed to the meters: in the long run all of it is
//                 paid out with the jackpots (but for a meter no spin can hit, which the
//                 calculation can tell and leaves out)
// A simulated run gives the interval too: the spread of a paid spin with all the free spins it
// brings, worked out from the spread of single spins (each free spin worth the whole game's
// mean); the bonus game and the jackpots count at their means, their own spread is not in it.
// The calculation's figures are exact but where it bounds the base game; the whole game's bound
// then follows from the same bound on every chance of a spin.
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/outcome/FeatureRules.h"
#include "engine/outcome/SpinOutcome.h"
#include "engine/simulation/ExactResult.h"
#include "engine/simulation/SimulationResult.h"

namespace slots {

// A spin's figures on average, every spin scored as the base game scores it.
struct SpinFigures {
  double pay = 0.0;           // credits, by the tables (lines and scatters)
  double freeSpins = 0.0;     // free spins it awards
  double bonusGames = 0.0;    // the chance it starts the bonus game (one a spin at most)
  double jackpotExtra = 0.0;  // credits the meters' restart values pay beyond their wins' table pays
  std::vector<double> jackpotHits;  // per meter
};

// The spread of a spin's (pay, free spins, bonus game, jackpot extra) over a run's spins.
struct SpinSpread {
  double spins = 0.0;
  std::array<std::array<double, 4>, 4> covariance{};
};

struct WholeGameReturn {
  SpinFigures perSpin;
  double spinsPerPaidSpin = 1.0;  // the paid spin and the free spins it brings
  // Percent of what the paid spins stake.
  double baseGame = 0.0;
  double freeSpins = 0.0;
  double bonusGame = 0.0;
  double jackpots = 0.0;  // at the restart values
  double meters = 0.0;    // the contributions, paid out in the long run
  double total = 0.0;
  bool calculated = false;  // by the calculation, else from a simulated run
  std::optional<std::pair<double, double>> ci95;  // of a simulated run's total (from 2 spins up)
  double maxError = 0.0;  // points a calculated total may be off (0: exact)
  std::vector<std::string> notes;  // where the figure is not exactly what the game does
  std::string problem;  // why there is no whole-game figure; empty when there is one
};

// The whole game from a spin's figures at that wager; the interval where a spread is given.
WholeGameReturn wholeGameReturn(const FeatureRules& rules, const Wager& wager, const SpinFigures& perSpin,
                                const std::optional<SpinSpread>& spread = std::nullopt);

// From a simulated run under the game's rules: its spins, pays and what they awarded.
WholeGameReturn wholeGameOf(const SimulationResult& run);
// From the calculation under the game's rules: the chance of each row it recorded.
WholeGameReturn wholeGameOf(const ExactResult& exact);

}  // namespace slots
