#pragma once
// What simulate and exact do before they play or count a machine, so that the two read a file the
// same way and can be set side by side: the file read, its rules named, a machine made with no
// bets given one bet of 1, and its features kept under the game's rules.
#include <ostream>
#include <string>
#include <variant>

#include "engine/machine/SlotConfig.h"
#include "engine/outcome/FeatureRules.h"
#include "engine/simulation/SimulationRules.h"

namespace slotsim {

struct MachineRun {
  std::string name;
  slots::SlotConfig config;
  slots::SimulationRules rules;
  // The machine's free spins, bonus game and jackpots, under the game's rules (the reference
  // rules play none).
  slots::FeatureRules features;
};

// The run, or the command's exit status with its reasons written to err: 2 when the file cannot
// be read or holds no sound machine, 1 when the rules are not known.
std::variant<MachineRun, int> prepareMachineRun(const std::string& machine, const std::string& rules,
                                                std::ostream& err);

}  // namespace slotsim
