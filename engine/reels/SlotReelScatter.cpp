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
  const int first = std::max(slot->reelIndent - 1, 0);
  const int last = std::min(slot->reelHeight - slot->reelIndent - 2, static_cast<int>(symbols.size()) - 1);
  for (const SymbolSet& set : slot->symbolSets) {
    if (set.typeofSet != SetsType::scatter) continue;
    for (int v : set.symbols) {
      for (int k = first; k <= last; ++k) {
        if (isSymbol(symbols[k], v)) SlotEvents::scatterSymbolLanded(symbols[k], set.scatterCount + 1);
      }
    }
  }
}

void SlotReel::inlineScatterCalc() {
  const int last = std::min(slot->reelHeight - slot->reelIndent - 1, static_cast<int>(symbols.size()) - 1);
  for (std::size_t i = 0; i < slot->symbolSets.size(); ++i) {
    const SymbolSet& set = slot->symbolSets[i];
    if (set.typeofSet != SetsType::scatter) continue;
    SlotScatterHitData hit(reelIndex);
    for (int v : set.symbols) {
      for (int k = slot->reelIndent; k <= last; ++k) {
        if (!isSymbol(symbols[k], v)) continue;
        hit.hits = slot->countScatterHit(i);
        hit.setType = SetsType::scatter;
        hit.setIndex = static_cast<int>(i);
        hit.setName = i < slot->symbolSetNames.size() ? slot->symbolSetNames[i] : std::string();
        hit.symbol = symbols[k];
        SlotEvents::scatterSymbolHit(hit);
      }
    }

    const int n = set.scatterCount;
    if (n < 1 || n >= slot->numberOfReels || reelIndex >= slot->numberOfReels) continue;
    if (i >= slot->setPays.size()) continue;
    const std::vector<bool>& anticipate = slot->setPays[i].anticipate;
    if (static_cast<std::size_t>(n - 1) >= anticipate.size() || !anticipate[n - 1]) continue;
    const auto right = slot->reels.find(reelIndex);
    if (right == slot->reels.end() || right->second->anticipation) continue;
    for (int key = reelIndex; key < slot->numberOfReels; ++key) {
      const auto reel = slot->reels.find(key);
      if (reel == slot->reels.end()) continue;
      reel->second->symbolsSpinRemaining += kAnticipationSteps;
      SlotEvents::anticipationScatterBegin(hit);
    }
    right->second->anticipation = true;
  }
}

}  // namespace slots
