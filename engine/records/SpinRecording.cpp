#include "engine/records/SpinRecording.h"

#include "engine/machine/Slot.h"
#include "engine/machine/SlotSymbol.h"
#include "engine/outcome/SlotCompute.h"
#include "engine/reels/SlotReel.h"
#include "platform/GameObject.h"

namespace slots {
namespace {

int symbolOf(const platform::GameObject* object) {
  const SlotSymbol* symbol = object ? object->getComponent<SlotSymbol>() : nullptr;
  return symbol ? symbol->symbolIndex : -1;
}

}  // namespace

RecordedSpin recordSpin(const Slot& slot, bool free) {
  RecordedSpin spin;
  spin.free = free;
  const int first = slot.reelIndent;
  const int last = slot.reelHeight - slot.reelIndent;  // one past the window
  // Where each visible symbol object stands, to name a win's cells.
  std::vector<std::pair<const platform::GameObject*, std::array<int, 2>>> cellOf;
  for (const auto& [key, reel] : slot.reels) {
    std::vector<int>& column = spin.grid.emplace_back();
    for (int row = first; row < last; ++row) {
      const platform::GameObject* object =
          row < static_cast<int>(reel->symbols.size()) ? reel->symbols[static_cast<std::size_t>(row)] : nullptr;
      column.push_back(symbolOf(object));
      cellOf.push_back({object, {key, row - first}});
    }
  }
  if (!slot.refs.compute) return spin;
  for (const SlotWinDataRef& data : slot.refs.compute->lineResultData) {
    if (!data) continue;
    RecordedWin win;
    win.scatter = data->lineNumber < 0;
    win.line = win.scatter ? 0 : data->lineNumber + 1;
    win.set = data->setName;
    win.matches = data->matches;
    win.amount = data->paid;
    for (const platform::GameObject* object : data->symbols) {
      win.symbols.push_back(symbolOf(object));
      for (const auto& [o, cell] : cellOf) {
        if (o == object && object != nullptr) {
          win.cells.push_back(cell);
          break;
        }
      }
    }
    spin.wins.push_back(std::move(win));
  }
  return spin;
}

}  // namespace slots
