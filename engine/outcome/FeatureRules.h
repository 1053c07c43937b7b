#pragma once
// What a machine's symbol sets bring beyond their pays, as its file names them: free spins by the
// count of a set's symbols, a bonus game started by exactly so many of another's, and progressive
// jackpot meters paid by the counts of a third. The game plays them; the tools count them into the
// whole game's return. A rule whose set is empty is not part of the machine.
//
// A jackpot meter counts in units of the bet per line: a win pays the meter times the bet per line
// it was played at, restarts at its value once paid, and is fed a share of every bet taken
// (contributionPercent of the total bet, that is percent / 100 x lines played units a spin), so a
// meter returns the same share of what is staked at every bet.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/outcome/SpinOutcome.h"

namespace slots {

struct FeatureRules {
  // The jackpot meters a machine may have: the meters are stored and shown three at most.
  static constexpr std::size_t maxMeters = 3;

  struct FreeSpins {
    std::string set;
    std::vector<int> byCount;  // entry n - 1: the free spins n symbols of the set award
  };
  struct BonusGame {
    std::string set;
    int count = 0;                   // exactly this many symbols of the set start it
    float meanPayPerLineBet = 0.0f;  // what it pays on average, in bets per line
  };
  struct Jackpots {
    std::string set;
    int firstCount = 0;                      // this many symbols pay meter 0, one more meter 1, ...
    std::vector<int> restartValues;          // units of the bet per line, one per meter
    std::vector<float> contributionPercent;  // of each bet, one per meter
  };

  FreeSpins freeSpins;
  BonusGame bonusGame;
  Jackpots jackpots;

  // The free spins the win awards (0 for none).
  int freeSpinsFor(const SpinWin& win) const;
  // Free spins for n symbols of the free-spin set (0 for none).
  int freeSpinsFor(int count) const;
  bool startsBonusGame(const SpinWin& win) const;
  // The meter the win pays, if it is a jackpot win.
  std::optional<int> jackpotOf(const SpinWin& win) const;
  // The share of every bet the meters are fed, in percent.
  double contributionPercentTotal() const;
};

}  // namespace slots
