// What stands on a reel: the weights of the symbols, the draw of each new top cell, the counts
// the limits use, and how a chosen symbol becomes the object at the top of the column.
#include <algorithm>

#include <fmt/format.h>

#include "engine/random/RNGManager.h"
#include "engine/machine/Slot.h"
#include "engine/machine/SlotSymbol.h"
#include "engine/machinefile/MachineValidation.h"
#include "engine/reels/SlotReel.h"
#include "platform/GameObject.h"
#include "platform/MeshRenderer.h"
#include "platform/SpriteRenderer.h"

namespace slots {

namespace {

// Far more rejected draws than any workable configuration needs (a symbol accepted once in a
// thousand draws still gets through with certainty); reaching it means no symbol can ever be
// accepted, and the reel must not hang the game.
constexpr int kMaxDraws = 100000;

int symbolIndexOf(const platform::GameObject* object) {
  const SlotSymbol* marker = object->getComponent<SlotSymbol>();
  return marker != nullptr ? marker->symbolIndex : -1;
}

}  // namespace

void SlotReel::cacheSymbolFrequency() {
  cumulativeFrequencyList.clear();
  long long total = 0;
  for (std::size_t i = 0; i < rules().symbolFrequencies.size(); ++i) {
    if (i >= rules().symbolPrefabs.size() || rules().symbolPrefabs[i] == nullptr) continue;
    int weight = rules().symbolFrequencies[i];
    if (rules().symbolInfo[i].perReelFrequency) {
      const auto reel = static_cast<std::size_t>(reelIndex - 1);
      if (i < rules().reelFrequencies.size() && reel < rules().reelFrequencies[i].freq.size()) {
        weight = rules().reelFrequencies[i].freq[reel];
      } else {
        slot->logConfigError(fmt::format(
            "ERROR: Symbol {} takes its weights per reel, but reelFrequencies has no weight for reel {}; it weighs 0 there.",
            i, reelIndex));
        weight = 0;
      }
    }
    // Validation refuses such a machine; one built another way weighs the excess 0, not a wrapped sum.
    if (total + weight > maxReelWeight) {
      slot->logConfigError(fmt::format("ERROR: The weights of reel {} add up past {}; symbol {} weighs {} there.",
                                       reelIndex, maxReelWeight, i, maxReelWeight - total));
      weight = static_cast<int>(maxReelWeight - total);
    }
    total += weight;
    cumulativeFrequencyList.push_back(static_cast<int>(total));
  }
  totalFrequency = static_cast<int>(total);
}

template <class OnReel, class OnAll>
bool SlotReel::acceptable(int p, OnReel onReel, OnAll onAll) const {
  // A weight position without a template (the list skips empty entries) has nothing to show.
  if (p >= static_cast<int>(rules().symbolPrefabs.size()) || rules().symbolPrefabs[p] == nullptr) return false;
  const SlotSymbolInfo& info = rules().symbolInfo[p];
  if (!info.active) return false;
  if (info.clampPerReel >= 1) {
    if (onReel(p) >= info.clampPerReel) return false;
    // The total limit only applies to symbols that also have a per-reel limit.
    if (info.clampTotal >= 1 && onAll(p) >= info.clampTotal) return false;
  }
  // A linked symbol is only ever started by its bottom part.
  return !(info.linked && info.linkPosition != LinkPosition::Bottom);
}

template <class OnReel, class OnAll, class Random>
int SlotReel::nextCell(int& previous, OnReel onReel, OnAll onAll, Random random) const {
  // The part above a linked bottom or middle part follows it without a draw.
  if (previous >= 0 && previous < static_cast<int>(rules().symbolInfo.size())) {
    const SlotSymbolInfo& below = rules().symbolInfo[previous];
    if (below.linked && below.linkPosition != LinkPosition::Top) {
      const int link = below.link;
      if (link >= 0 && link < static_cast<int>(rules().symbolPrefabs.size()) && rules().symbolPrefabs[link] != nullptr) {
        previous = link;
        return link;
      }
      slot->logConfigError(fmt::format(
          "ERROR: Linked symbol {} links to symbol {}, which has no template; the next cell is drawn instead.",
          previous, link));
    }
  }
  int candidate = -1;
  if (totalFrequency > 0) {
    for (int draw = 0; draw < kMaxDraws; ++draw) {
      const auto a = static_cast<int>(random(1, totalFrequency + 1));
      const auto it = std::lower_bound(cumulativeFrequencyList.begin(), cumulativeFrequencyList.end(), a);
      if (it == cumulativeFrequencyList.end()) continue;  // the twister's rare totalFrequency + 1
      const int p = static_cast<int>(it - cumulativeFrequencyList.begin());
      if (acceptable(p, onReel, onAll)) {
        previous = p;
        return p;
      }
      if (p < static_cast<int>(rules().symbolPrefabs.size()) && rules().symbolPrefabs[p] != nullptr) candidate = p;
    }
  }
  // Nothing can be accepted: show something drawable rather than stop the game.
  if (candidate < 0) {
    const auto first = std::find_if(rules().symbolPrefabs.begin(), rules().symbolPrefabs.end(),
                                    [](const platform::Prefab* p) { return p != nullptr; });
    candidate = static_cast<int>(first - rules().symbolPrefabs.begin());
  }
  slot->logConfigError(fmt::format(
      "ERROR: Reel {} cannot draw any symbol (total weight {}, or every symbol inactive, over its limits or a "
      "linked upper part); it shows symbol {} regardless.",
      reelIndex, totalFrequency, candidate));
  previous = candidate;
  return candidate;
}

int SlotReel::getSymbol() {
  return nextCell(
      lastSelected, [this](int p) { return getSymbolCountCurrentlyOnReel(p); },
      [this](int p) { return slot->getSymbolCountCurrentlyTotal(p); },
      [](int min, int max) { return RNGManager::fillerRange(min, max); });
}

std::vector<int> SlotReel::columnCells() const {
  std::vector<int> cells;
  cells.reserve(symbols.size());
  for (const platform::GameObject* s : symbols) cells.push_back(symbolIndexOf(s));
  return cells;
}

std::vector<int> SlotReel::decideLanding(std::vector<int>& onAll) const {
  std::vector<int> column = columnCells();
  const auto count = [](const std::vector<int>& cells, int p) {
    return static_cast<int>(std::count(cells.begin(), cells.end(), p));
  };
  const auto total = [&onAll](int p) { return p >= 0 && p < static_cast<int>(onAll.size()) ? onAll[p] : 0; };
  // The cell last placed is the top one; a linked part below forces what comes above it.
  int previous = column.empty() ? -1 : column.front();
  for (std::size_t step = 0; step < column.size(); ++step) {
    const int leaving = column.back();
    column.pop_back();
    if (leaving >= 0 && leaving < static_cast<int>(onAll.size())) --onAll[leaving];
    const int cell = nextCell(
        previous, [&](int p) { return count(column, p); }, total,
        [this](int min, int max) { return RNGManager::getRandomRange(rules().activeRNG, min, max); });
    if (cell >= 0 && cell < static_cast<int>(onAll.size())) ++onAll[cell];
    column.insert(column.begin(), cell);
  }
  return column;
}

int SlotReel::getSymbolCountCurrentlyOnReel(int index) const {
  return static_cast<int>(
      std::count_if(symbols.begin(), symbols.end(), [index](const platform::GameObject* s) { return symbolIndexOf(s) == index; }));
}

int SlotReel::suppliedCell() const {
  // The cell made with n steps still to go ends in row n of the column once the reel rests.
  if (symbolsSpinRemaining < 0 || symbolsSpinRemaining >= static_cast<int>(landing.size())) return -1;
  return landing[static_cast<std::size_t>(symbolsSpinRemaining)];
}

platform::GameObject* SlotReel::getFromPool(int symbolIndex) { return pools->getSymbolFromPool(symbolIndex); }

void SlotReel::createSymbol(int slotIndex) {
  int v = suppliedCell();
  if (v < 0) {
    v = getSymbol();
  } else {
    lastSelected = v;  // the draws after it follow what stands on the reel
  }
  platform::GameObject* object = rules().usePool ? getFromPool(v) : pools->makeSymbolCopy(v, false);
  if (object == nullptr) return;  // reported by the machine
  object->setParent(&gameObject());
  if (object->getComponent<platform::SpriteRenderer>() != nullptr ||
      object->getComponent<platform::MeshRenderer>() != nullptr) {
    object->transform().localPosition = glm::vec3(slot->reelCenter().position().x, slotLocalY(slotIndex), 0.0f);
  }
  symbols.insert(symbols.begin(), object);
}

float SlotReel::slotLocalY(int slotIndex) const {
  const float pitch = symbolHeight + symbolPadding;
  return slot->reelCenter().position().y + static_cast<float>(slotIndex) * pitch - transform().position().y - heightOffset;
}

}  // namespace slots
