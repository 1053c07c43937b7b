#pragma once
// A grid named on the command line (--grid): the visible symbols a supplied-result spin shows,
// as a JSON array with one array per reel holding the symbol indices of its visible rows from
// the top. Shared by the subcommands that show a designer's grid on a machine.
#include <string>
#include <variant>
#include <vector>

#include "engine/machine/SlotConfig.h"

namespace slotsim {

using Grid = std::vector<std::vector<int>>;

// Why the machine shows no cell to put a grid in; empty when it shows some.
std::string shapeProblem(const slots::SlotConfig& slot);

// The grid as the machine's supplied result, or the reason (naming --grid) it does not fit.
std::variant<Grid, std::string> parseGrid(const std::string& text, const slots::SlotConfig& slot);

}  // namespace slotsim
