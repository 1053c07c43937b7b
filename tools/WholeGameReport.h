#pragma once
// The whole game's part of simulate's and exact's reports under the game's rules: the return
// with its parts (base game, free spins, bonus game, jackpots, the meters' growth), as text
// lines and as a JSON object.
#include <ostream>

#include <nlohmann/json.hpp>

#include "engine/outcome/FeatureRules.h"
#include "engine/simulation/WholeGameReturn.h"

namespace slotsim {

void printWholeGame(std::ostream& out, const slots::WholeGameReturn& whole, const slots::FeatureRules& rules);
nlohmann::ordered_json wholeGameJson(const slots::WholeGameReturn& whole, const slots::FeatureRules& rules);

}  // namespace slotsim
