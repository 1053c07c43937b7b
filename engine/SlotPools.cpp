// The symbol and winbox pools of Slot: every copy is made when the machine is created, and play
// only activates, deactivates and re-parents them.
#include <algorithm>

#include "engine/Slot.h"
#include "engine/SlotErrors.h"
#include "engine/SlotSymbol.h"
#include "platform/GameObject.h"
#include "platform/Prefab.h"
#include "platform/Scene.h"

namespace slots {

namespace {

// The parked place of a returned box, out of sight.
constexpr glm::vec3 kParked{1000.0f, 1000.0f, 0.0f};

// Reuses a marker the template already carries, so a copy is not given a second one. The index
// written here is what returnSymbolToPool and returnWinboxToPool later read to choose a list.
void markSymbol(platform::GameObject& copy, int symbolIndex) {
  SlotSymbol* marker = copy.getComponent<SlotSymbol>();
  if (marker == nullptr) marker = &copy.addComponent<SlotSymbol>();
  marker->symbolIndex = symbolIndex;
}

// The list must not be empty; both callers test that first. Taking from the front while returns
// are pushed at the back makes the copies rotate, so the one that has rested longest goes out
// next. The object leaves detached from the pool's container and active.
platform::GameObject* takeFirst(std::vector<platform::GameObject*>& list) {
  platform::GameObject* object = list.front();
  list.erase(list.begin());
  object->setParent(nullptr);
  object->setActive(true);
  return object;
}

}  // namespace

platform::GameObject* Slot::makeSymbolCopy(int symbolIndex, bool withBackground) {
  const platform::Prefab* prefab =
      symbolIndex >= 0 && symbolIndex < static_cast<int>(symbolPrefabs.size()) ? symbolPrefabs[symbolIndex] : nullptr;
  if (prefab == nullptr) {
    logConfigError(SlotErrors::MISSING_SYMBOL);
    return nullptr;
  }
  platform::GameObject& copy = scene().instantiate(*prefab);
  markSymbol(copy, symbolIndex);
  copy.transform().localScale *= machineScale();
  // The background list may be shorter than the symbol list or hold null entries; such symbols
  // simply get no background.
  if (withBackground && symbolIndex < static_cast<int>(symbolBgPrefabs.size()) && symbolBgPrefabs[symbolIndex] != nullptr) {
    // Parented keeping its own world size, like every object that joins another.
    platform::GameObject& background = scene().instantiate(*symbolBgPrefabs[symbolIndex]);
    background.setParent(&copy);
    // Joining the copy keeps the background's world size, so the machine's scale has to be applied
    // to it separately. With templates at scale 1 and a machine at 0.5, the copy stands at 0.5,
    // the background's local scale becomes 2 on joining, and halving it gives 1 locally, 0.5 in
    // the world.
    background.transform().localScale *= machineScale();
  }
  return &copy;
}

platform::GameObject* Slot::makeWinboxCopy(int symbolIndex) {
  if (symbolIndex < 0 || symbolIndex >= static_cast<int>(winboxPrefabs.size()) || winboxPrefabs[symbolIndex] == nullptr) {
    return nullptr;
  }
  platform::GameObject& box = scene().instantiate(*winboxPrefabs[symbolIndex]);
  // Records the scale before anyone multiplies it, so getWinboxFromPool can put a used box back to
  // it. The size test covers a call made before the scale table has been filled.
  if (symbolIndex < static_cast<int>(winboxTemplateScale_.size())) {
    winboxTemplateScale_[symbolIndex] = box.transform().localScale;
  }
  return &box;
}

void Slot::createGlobalSymbolPool() {
  poolContainer = &scene().createObject("_SymbolPool", &gameObject());
  pool.assign(symbolPrefabs.size(), {});
  // Enough copies of each symbol to fill every position of numberOfReels times reelHeight with
  // that symbol alone: 5 reels of height 4 give 20 copies per symbol.
  const int copies = numberOfReels * reelHeight;
  for (std::size_t i = 0; i < symbolPrefabs.size(); ++i) {
    pool[i].reserve(static_cast<std::size_t>(std::max(copies, 0)));
    for (int n = 0; n < copies; ++n) {
      platform::GameObject* copy = makeSymbolCopy(static_cast<int>(i), true);
      if (copy == nullptr) return;  // the later symbols stay without copies
      copy->setActive(false);
      pool[i].push_back(copy);
      copy->setParent(poolContainer);
    }
  }
}

void Slot::createGlobalWinboxPool() {
  poolWinboxContainer = &scene().createObject("_SymbolWinboxPool", &gameObject());
  poolWinbox.assign(winboxPrefabs.size(), {});
  winboxListOf_.assign(winboxPrefabs.size(), 0);
  winboxTemplateScale_.assign(winboxPrefabs.size(), glm::vec3(1.0f));
  std::size_t copies = 0;
  // The longest pay table sets the number of boxes per list: tables of 5 and 3 entries give 5.
  for (const PaysWrapper& pays : setPays) copies = std::max(copies, pays.pays.size());
  for (std::size_t i = 0; i < winboxPrefabs.size(); ++i) {
    winboxListOf_[i] = static_cast<int>(i);
    if (winboxPrefabs[i] == nullptr) continue;
    // Only neighbours are compared, and the list index is copied from the previous symbol, so a
    // run of any length leads back to its first. Templates A, A, B give lists 0, 0, 2; A, B, A
    // give 0, 1, 2. The recorded scale is copied too, because no box is made for the later symbol
    // here.
    if (i > 0 && winboxPrefabs[i - 1] == winboxPrefabs[i]) {
      winboxListOf_[i] = winboxListOf_[i - 1];
      winboxTemplateScale_[i] = winboxTemplateScale_[i - 1];
      continue;
    }
    for (std::size_t n = 0; n < copies; ++n) {
      platform::GameObject* box = makeWinboxCopy(static_cast<int>(i));
      box->setActive(false);
      poolWinbox[i].push_back(box);
      box->setParent(poolWinboxContainer);
      box->transform().localScale *= machineScale();
    }
  }
}

// Destroys only the copies resting in the lists; those handed out are not touched. The outer
// vector keeps its size, so later requests find an empty list and make a new copy, and the null
// container tells returnSymbolToPool to create another.
void Slot::releaseGlobalSymbolPool() {
  if (!usePool) return;
  for (auto& list : pool) {
    for (platform::GameObject* object : list) scene().destroy(*object);
    list.clear();
  }
  if (poolContainer != nullptr) scene().destroy(*poolContainer);
  poolContainer = nullptr;
}

void Slot::releaseGlobalWinboxPool() {
  if (!usePool) return;
  for (auto& list : poolWinbox) {
    for (platform::GameObject* object : list) scene().destroy(*object);
    list.clear();
  }
  if (poolWinboxContainer != nullptr) scene().destroy(*poolWinboxContainer);
  poolWinboxContainer = nullptr;
}

platform::GameObject* Slot::getSymbolFromPool(int symbolIndex) {
  if (symbolIndex >= 0 && symbolIndex < static_cast<int>(pool.size()) && !pool[symbolIndex].empty()) {
    return takeFirst(pool[symbolIndex]);
  }
  // Reached for an empty list, an unbuilt pool or an index out of range; the last ends in a
  // configuration error and nullptr.
  return makeSymbolCopy(symbolIndex, true);
}

void Slot::returnSymbolToPool(platform::GameObject* symbol) {
  // Raised before anything changes, so handlers still see the symbol active and under its old
  // parent.
  OnSymbolReturningToPool.raise(symbol);
  // A released pool is rebuilt lazily: the container and the lists come back as symbols do.
  if (poolContainer == nullptr) poolContainer = &scene().createObject("_SymbolPool", &gameObject());
  const SlotSymbol* marker = symbol->getComponent<SlotSymbol>();
  // An object without a marker gets -1: it is parked under the container but enters no list, so it
  // is not handed out again.
  const int index = marker != nullptr ? marker->symbolIndex : -1;
  if (index >= 0 && index < static_cast<int>(symbolPrefabs.size())) {
    if (pool.size() < symbolPrefabs.size()) pool.resize(symbolPrefabs.size());
    pool[index].push_back(symbol);
  }
  symbol->setParent(poolContainer);
  symbol->setActive(false);
}

// The index must lie within winboxPrefabs; both callers in this file check it beforehand. The
// reference points into poolWinbox, so it should not be held across a resize of that vector.
std::vector<platform::GameObject*>& Slot::winboxList(int symbolIndex) {
  if (poolWinbox.size() < winboxPrefabs.size()) {
    // No pool was built (pools off at creation): every symbol has a list of its own.
    poolWinbox.resize(winboxPrefabs.size());
    winboxListOf_.resize(winboxPrefabs.size());
    winboxTemplateScale_.resize(winboxPrefabs.size(), glm::vec3(1.0f));
    for (std::size_t i = 0; i < winboxListOf_.size(); ++i) winboxListOf_[i] = static_cast<int>(i);
  }
  return poolWinbox[static_cast<std::size_t>(winboxListOf_[symbolIndex])];
}

platform::GameObject* Slot::getWinboxFromPool(int symbolIndex) {
  if (symbolIndex < 0 || symbolIndex >= static_cast<int>(winboxPrefabs.size())) return nullptr;
  std::vector<platform::GameObject*>& list = winboxList(symbolIndex);
  // A fresh copy already has its template's scale, so only boxes taken from a list need the reset
  // below.
  if (list.empty()) return makeWinboxCopy(symbolIndex);
  platform::GameObject* box = takeFirst(list);
  // Undoes the machine scale applied when the pool was built and whatever scaling the box got in
  // its last use or by changing parents. Without it the scale would build up from one use to the
  // next.
  box->transform().localScale = winboxTemplateScale_[symbolIndex];
  return box;
}

void Slot::returnWinboxToPool(platform::GameObject* winbox, int /*symbolIndex*/) {
  // The box is filed by the symbol it stands on, not by the caller's index.
  platform::GameObject* parent = winbox->parent();
  // The marker has to be read before the box is moved to the container below, since that replaces
  // the parent that tells which symbol it stood on.
  const SlotSymbol* marker = parent != nullptr ? parent->getComponent<SlotSymbol>() : nullptr;
  if (marker != nullptr && marker->symbolIndex >= 0 && marker->symbolIndex < static_cast<int>(winboxPrefabs.size())) {
    winboxList(marker->symbolIndex).push_back(winbox);
  }
  if (poolWinboxContainer == nullptr) {
    poolWinboxContainer = &scene().createObject("_SymbolWinboxPool", &gameObject());
  }
  winbox->setParent(poolWinboxContainer);
  winbox->transform().setPosition(kParked);
  winbox->setActive(false);
}

}  // namespace slots
