#pragma once
// What the help's return page says, from the figures the machine file states: the whole game's
// return at the player's bet (the same at every bet), its parts, how often a spin pays, and how
// a reel's kept cells tie a spin to the one before. Without figures the file's own wording, if
// any, stands alone.
#include <string>

#include "engine/machinefile/MachineFile.h"

namespace velmora {

struct ReturnPageText {
  // "95.56%"; the file's returnToPlayer text, or "not stated", without figures.
  static std::string figure(const slots::MachineDefinition& machine);
  // "At your bet of 5 a line, as at every bet"; empty without figures.
  static std::string atBet(const slots::MachineDefinition& machine, int betPerLine);
  // "Line and scatter wins 87.78%   Free spins 3.09%\nPick-a-batter 4.00%   Jackpots 0.69%\n31.4% of
  // spins pay something (1 in 3.2)"; empty without figures.
  static std::string parts(const slots::MachineDefinition& machine);
  // What the figure means, and how the kept cells tie a spin to the one before.
  static std::string explanation(const slots::MachineDefinition& machine);
};

}  // namespace velmora
