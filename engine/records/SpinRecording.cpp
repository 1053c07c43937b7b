#include "engine/records/SpinRecording.h"

namespace slots {

RecordedSpin recordSpin(const SpinOutcome& outcome, bool free) {
  RecordedSpin spin;
  spin.free = free;
  spin.grid = outcome.grid;
  for (const SpinWin& win : outcome.wins) {
    RecordedWin recorded;
    recorded.scatter = win.isScatter();
    recorded.line = recorded.scatter ? 0 : win.lineNumber + 1;
    recorded.set = win.setName;
    recorded.matches = win.matches;
    recorded.amount = win.paid;
    recorded.symbols = win.symbols;
    for (const Cell& cell : win.cells) {
      // A payline may cross a hidden row: its symbol counts, but the grid has no cell to name.
      const bool shown = cell.reel >= 0 && static_cast<std::size_t>(cell.reel) < spin.grid.size() && cell.row >= 0 &&
                         static_cast<std::size_t>(cell.row) < spin.grid[static_cast<std::size_t>(cell.reel)].size();
      if (shown) recorded.cells.push_back({cell.reel, cell.row});
    }
    spin.wins.push_back(std::move(recorded));
  }
  return spin;
}

}  // namespace slots
