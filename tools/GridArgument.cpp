/*
 * Checks a grid typed on the command line against one machine before it reaches the reels.
 * shapeProblem has to be asked first, since parseGrid takes for granted that the machine has reels
 * and visible rows. parseGrid then narrows step by step, from nesting depth to JSON, reel count,
 * row count and each cell, and returns at the first thing that does not fit, so a caller gets
 * either a complete grid or one message.
 */
#include "tools/GridArgument.h"

#include <nlohmann/json.hpp>

#include "engine/machinefile/JsonDepth.h"

namespace slotsim {

// The indent is hidden at both ends, so 5 rows with an indent of 1 show 3, while 2 rows with the
// same indent show 0 and are reported.
std::string shapeProblem(const slots::SlotConfig& slot) {
  if (slot.numberOfReels >= 1 && slot.reelHeight - 2 * slot.reelIndent >= 1) return {};
  return "the machine shows no cells (" + std::to_string(slot.numberOfReels) + " reels, " +
         std::to_string(slot.reelHeight) + " rows with " + std::to_string(slot.reelIndent) + " hidden at each end)";
}

std::variant<Grid, std::string> parseGrid(const std::string& text, const slots::SlotConfig& slot) {
  using Json = nlohmann::json;
  // The depth is taken from the raw text, so deeply nested input is turned away before a JSON
  // value is built from it.
  if (const std::size_t depth = slots::jsonNestingDepth(text); depth > 2) {
    return "--grid: expected reels of symbol indices, lists 2 deep; this one nests " + std::to_string(depth) + " deep";
  }
  // With exceptions switched off, bad syntax comes back as a discarded value, which must be tested
  // before the value is used.
  const Json grid = Json::parse(text, nullptr, false);
  if (grid.is_discarded()) return "--grid: not valid JSON: " + text;
  const int rows = slot.reelHeight - 2 * slot.reelIndent;
  const std::string shape = std::to_string(slot.numberOfReels) + " reels of " + std::to_string(rows) + " visible rows";
  if (!grid.is_array() || grid.size() != static_cast<std::size_t>(slot.numberOfReels)) {
    return "--grid: expected an array of " + std::to_string(slot.numberOfReels) + " reels (the machine has " + shape +
           ")";
  }
  Grid result;
  for (std::size_t r = 0; r < grid.size(); ++r) {
    const Json& reel = grid[r];
    if (!reel.is_array() || reel.size() != static_cast<std::size_t>(rows)) {
      return "--grid: reel " + std::to_string(r) + " must be an array of " + std::to_string(rows) +
             " symbol indices, one per visible row from the top";
    }
    auto& column = result.emplace_back();
    for (std::size_t k = 0; k < reel.size(); ++k) {
      const std::string cell = "--grid: reel " + std::to_string(r) + " row " + std::to_string(k);
      if (!reel[k].is_number_integer()) return cell + ": expected a symbol index, found " + reel[k].dump();
      // Read as long long so the range check sees the whole number: 4294967296 narrowed to int
      // first could pass as symbol 0.
      const auto v = reel[k].get<long long>();
      if (v < 0 || v >= static_cast<long long>(slot.symbolPrefabs.size())) {
        return cell + ": symbol " + std::to_string(v) + " does not exist (the machine has " +
               std::to_string(slot.symbolPrefabs.size()) + " symbols)";
      }
      // An index within range can still name an empty slot in the symbol list.
      if (!slot.symbolPrefabs[static_cast<std::size_t>(v)]) {
        return cell + ": symbol " + std::to_string(v) + " has no template, so it cannot stand on a reel";
      }
      column.push_back(static_cast<int>(v));
    }
  }
  return result;
}

}  // namespace slotsim
