#pragma once
#include <cstdint>

#include "engine/outcome/FeatureRules.h"
#include "engine/simulation/SimulationRules.h"

namespace slots {

// Which generator the fast simulator's workers draw from: the machine's own source (activeRNG,
// the golden figures), or the fast generator (FastGenerator: its own figures, repeatable).
enum class SimulationGenerator { machine, fast };

// What a simulated run plays: how many spins, at which bet, on how many lines, by which rules.
struct SimulationSettings {
  SimulationRules rules = SimulationRules::reference;
  std::int64_t spins = 0;
  int betIndex = 0;     // into the machine's betsPerLine; the bet is that entry's value
  int linesPlayed = 0;  // the first lines of the machine's lines
  std::uint32_t seed = 0;  // of the fast simulator's generators; worker 0 uses it as it is
  int threads = 1;         // fast simulator workers
  SimulationGenerator generator = SimulationGenerator::machine;
  // The machine's free spins, bonus game and jackpots, counted beside the base game under the
  // game's rules (the reference rules have none).
  FeatureRules features;
};

}  // namespace slots
