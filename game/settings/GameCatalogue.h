#pragma once
// The templates the game's machine file names: one per reel symbol (its art, the tile behind
// it, a win animation fired by "playwin" and the symbol marker), the win box and the line box.
#include <array>
#include <string_view>

#include "engine/machinefile/TemplateCatalogue.h"

namespace velmora {

// World units of one reel cell at machine scale 1.
inline constexpr float kSymbolSize = 1.45f;

// The symbol templates, each drawn from assets/art/symbols/<name>.svg.
inline constexpr std::array<std::string_view, 13> kSymbolTemplates{
    "ball",     "bat",  "glove",      "cap",        "helmet",  "home_plate", "pennant",
    "trophy",   "hot_dog", "wild",    "free_spins", "bonus_game", "jackpot"};

// Adds every template above and "winbox" and "linebox" (art from assets/art/machine/).
void addGameTemplates(slots::TemplateCatalogue& catalogue);

}  // namespace velmora
