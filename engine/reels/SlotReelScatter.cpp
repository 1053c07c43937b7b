// Scatter symbols while a reel stops: the landed events midway through the final step, the hit
// events and the running per-set count once it rests, and anticipation of the reels to its
// right when the count calls for it.
#include <algorithm>

#include "engine/machine/Slot.h"
#include "engine/machine/SlotSymbol.h"
#include "engine/reels/SlotReel.h"
#include "platform/GameObject.h"

namespace slots {

namespace {

// Every triggering stop lengthens the reels to its right by this many steps.
constexpr int kAnticipationSteps = 60;

bool isSymbol(const platform::GameObject* object, int index) {
  const SlotSymbol* marker = object->getComponent<SlotSymbol>();
  return marker != nullptr && marker->symbolIndex == index;
}

}  // namespace

void SlotReel::checkScatterLanded() {
  // Before the last cell is added, rows reelIndent - 1 .. reelHeight - reelIndent - 2 are the
  // ones that will be visible.
  const int first = std::max(rules().reelIndent - 1, 0);
  const int last = std::min(rules().reelHeight - rules().reelIndent - 2, static_cast<int>(symbols.size()) - 1);
  for (std::size_t i = 0; i < rules().symbolSets.size(); ++i) {
    const SymbolSet& set = rules().symbolSets[i];
    if (set.typeofSet != SetsType::scatter) continue;
    for (int v : set.symbols) {
      for (int k = first; k <= last; ++k) {
        if (isSymbol(symbols[k], v)) {
          slot->signals().OnScatterSymbolLanded.raise(SlotSignalKey{}, symbols[k], slot->scatterCount(i) + 1);
        }
      }
    }
  }
}

void SlotReel::inlineScatterCalc() {
  const int last = std::min(rules().reelHeight - rules().reelIndent - 1, static_cast<int>(symbols.size()) - 1);
  for (std::size_t i = 0; i < rules().symbolSets.size(); ++i) {
    const SymbolSet& set = rules().symbolSets[i];
    if (set.typeofSet != SetsType::scatter) continue;
    SlotScatterHitData hit(reelIndex);
    for (int v : set.symbols) {
      for (int k = rules().reelIndent; k <= last; ++k) {
        if (!isSymbol(symbols[k], v)) continue;
        hit.hits = slot->countScatterHit(i);
        hit.setType = SetsType::scatter;
        hit.setIndex = static_cast<int>(i);
        hit.setName = i < rules().symbolSetNames.size() ? rules().symbolSetNames[i] : std::string();
        hit.symbol = symbols[k];
        slot->signals().OnScatterSymbolHit.raise(SlotSignalKey{}, hit);
      }
    }

    const int n = slot->scatterCount(i);
    if (n < 1 || n >= rules().numberOfReels || reelIndex >= rules().numberOfReels) continue;
    if (i >= rules().setPays.size()) continue;
    const std::vector<bool>& anticipate = rules().setPays[i].anticipate;
    if (static_cast<std::size_t>(n - 1) >= anticipate.size() || !anticipate[n - 1]) continue;
    const auto right = slot->reels().find(reelIndex);
    if (right == slot->reels().end() || right->second->anticipation) continue;
    for (int key = reelIndex; key < rules().numberOfReels; ++key) {
      const auto reel = slot->reels().find(key);
      // A reel already in its last step (quick reels, a high frame rate) has its cells in place:
      // more steps there would bring in cells the decided landing does not hold.
      if (reel == slot->reels().end() || !reel->second->stepping()) continue;
      reel->second->symbolsSpinRemaining += kAnticipationSteps;
      slot->signals().OnAnticipationScatterBegin.raise(SlotSignalKey{}, hit);
    }
    right->second->anticipation = true;
  }
}

}  // namespace slots
