#pragma once
// The return a machine's par sheet states, for the player to read in the help: worked out by the
// tools (slotsim exact and simulate with --rules game), written into the machine file, and held
// against a fresh calculation from the same file by a test. Percent throughout.
#include <string>

namespace slots {

struct ReturnFigures {
  double wholeGame = 0.0;  // of what the paid spins stake, in the long run, at every bet
  double baseGame = 0.0;   // the paid spins' line and scatter pays
  double freeSpins = 0.0;  // the free spins a paid spin brings, retriggers too
  double bonusGame = 0.0;
  double jackpots = 0.0;      // at their restart values, with the meters' growth the bets feed
  double hitFrequency = 0.0;  // of paid spins that pay something
  // Each reel keeps the cells it showed, so what it showed changes its next spin: the chance
  // that symbol (a template name) stands in a reel's window on the spin right after one that
  // showed it there, and after one that did not.
  struct KeptCells {
    std::string symbol;
    double afterShown = 0.0;
    double afterNotShown = 0.0;
  };
  KeptCells keptCells;
};

}  // namespace slots
