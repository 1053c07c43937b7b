#pragma once
#include <optional>
#include <string_view>

namespace slots {

// Which evaluation a simulated spin follows.
//   reference  the return simulator's own rules: every set (scatter sets too) is run along each
//              line and every paying set is recorded, scatters pay from a count of 1, a linked
//              bottom piece stands alone, and a column is drawn from the top down;
//   game       the running machine's rules: scatter sets stay off the lines and only the best
//              set of a line is paid, scatters pay from 3 and a count beyond the pay table ends
//              the scatter evaluation, and a column is drawn from the bottom up as a reel fills,
//              a linked bottom piece forcing the rest of its symbol into the cells above it.
enum class SimulationRules { reference, game };

constexpr std::string_view rulesName(SimulationRules rules) {
  return rules == SimulationRules::reference ? "reference" : "game";
}

constexpr std::optional<SimulationRules> rulesFromName(std::string_view name) {
  if (name == "reference") return SimulationRules::reference;
  if (name == "game") return SimulationRules::game;
  return std::nullopt;
}

}  // namespace slots
