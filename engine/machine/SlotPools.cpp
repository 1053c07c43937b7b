/*
 * Keeps symbol and winbox objects in per-symbol lists and hands them out in place of new ones. A
 * symbol copy carries a SlotSymbol marker with its index; a return reads that marker to choose the
 * list, and for a winbox it reads the marker of the symbol the box hangs on. Building fills the
 * lists under two container objects, taking instantiates a copy when a list is empty, and
 * returning recreates a container that is gone. An object handed out is in no list, so a release
 * does not reach it through the lists.
 */
#include "engine/machine/SlotPools.h"

#include <algorithm>

#include "engine/machine/SlotConfig.h"
#include "engine/machine/SlotErrors.h"
#include "engine/machine/SlotSignals.h"
#include "engine/machine/SlotSymbol.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Prefab.h"
#include "platform/Scene.h"

namespace slots {

namespace {

// The parked place of a returned box, out of sight.
constexpr glm::vec3 kParked{1000.0f, 1000.0f, 0.0f};

// Reuses a marker the template already carries instead of adding a second one, and overwrites its
// index either way.
void markSymbol(platform::GameObject& copy, int symbolIndex) {
  SlotSymbol* marker = copy.getComponent<SlotSymbol>();
  if (marker == nullptr) marker = &copy.addComponent<SlotSymbol>();
  marker->symbolIndex = symbolIndex;
}

// The list must not be empty, since front() on an empty vector is undefined; both callers test
// first. Returns append at the back, so the object idle longest goes out first.
platform::GameObject* takeFirst(std::vector<platform::GameObject*>& list) {
  platform::GameObject* object = list.front();
  list.erase(list.begin());
  object->setParent(nullptr);
  object->setActive(true);
  return object;
}

}  // namespace

glm::vec3 SlotPools::machineScale() const { return machine_.transform().localScale; }

platform::GameObject* SlotPools::makeSymbolCopy(int symbolIndex, bool withBackground) {
  const platform::Prefab* prefab =
      symbolIndex >= 0 && symbolIndex < static_cast<int>(config_.symbolPrefabs.size()) ? config_.symbolPrefabs[symbolIndex] : nullptr;
  if (prefab == nullptr) {
    config_.logConfigError(SlotErrors::MISSING_SYMBOL);
    return nullptr;
  }
  platform::GameObject& copy = machine_.scene().instantiate(*prefab);
  markSymbol(copy, symbolIndex);
  copy.transform().localScale *= machineScale();
  if (withBackground && symbolIndex < static_cast<int>(config_.symbolBgPrefabs.size()) && config_.symbolBgPrefabs[symbolIndex] != nullptr) {
    // Parented keeping its own world size, like every object that joins another.
    platform::GameObject& background = machine_.scene().instantiate(*config_.symbolBgPrefabs[symbolIndex]);
    background.setParent(&copy);
    // Keeping world size on parenting cancels the symbol's scale, so the machine's is applied
    // again. With a machine scale of 2 and both templates at 1, the background gets local scale
    // 0.5 under the symbol, then 1 here, which is 2 in the world like the symbol.
    background.transform().localScale *= machineScale();
  }
  return &copy;
}

// Unlike a symbol copy, the box is not scaled by the machine here, and a missing template gives
// nullptr without a log entry.
platform::GameObject* SlotPools::makeWinboxCopy(int symbolIndex) {
  if (symbolIndex < 0 || symbolIndex >= static_cast<int>(config_.winboxPrefabs.size()) || config_.winboxPrefabs[symbolIndex] == nullptr) {
    return nullptr;
  }
  platform::GameObject& box = machine_.scene().instantiate(*config_.winboxPrefabs[symbolIndex]);
  // Recorded while the box is still unparented, because joining a parent rewrites localScale.
  if (symbolIndex < static_cast<int>(winboxTemplateScale_.size())) {
    winboxTemplateScale_[symbolIndex] = box.transform().localScale;
  }
  return &box;
}

void SlotPools::createGlobalSymbolPool() {
  poolContainer = &machine_.scene().createObject("_SymbolPool", &machine_.gameObject());
  pool.assign(config_.symbolPrefabs.size(), {});
  // The default 3 reels of 5 rows give 15 copies of each symbol, enough for one symbol to fill
  // every position.
  const int copies = config_.numberOfReels * config_.reelHeight;
  for (std::size_t i = 0; i < config_.symbolPrefabs.size(); ++i) {
    // A negative product would become a huge size when cast to size_t, so it is held at 0.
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

void SlotPools::createGlobalWinboxPool() {
  poolWinboxContainer = &machine_.scene().createObject("_SymbolWinboxPool", &machine_.gameObject());
  poolWinbox.assign(config_.winboxPrefabs.size(), {});
  winboxListOf_.assign(config_.winboxPrefabs.size(), 0);
  winboxTemplateScale_.assign(config_.winboxPrefabs.size(), glm::vec3(1.0f));
  std::size_t copies = 0;
  // The longest pays list among the sets decides how many boxes each distinct run of templates
  // gets.
  for (const SetPays& pays : config_.setPays) copies = std::max(copies, pays.pays.size());
  for (std::size_t i = 0; i < config_.winboxPrefabs.size(); ++i) {
    winboxListOf_[i] = static_cast<int>(i);
    if (config_.winboxPrefabs[i] == nullptr) continue;
    // Only the direct neighbour is compared, and its list number is copied, so a run leads back to
    // its first symbol. Templates A, A, B, A give lists 0, 0, 2, 3: the last A has its own boxes.
    if (i > 0 && config_.winboxPrefabs[i - 1] == config_.winboxPrefabs[i]) {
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

void SlotPools::releasePools() {
  if (!config_.usePool) return;
  platform::Scene& scene = machine_.scene();
  const auto release = [&scene](std::vector<std::vector<platform::GameObject*>>& lists,
                                platform::GameObject*& container) {
    for (auto& list : lists) {
      for (platform::GameObject* object : list) scene.destroy(*object);
      // Only the inner lists are emptied. The outer sizes, the shared list numbers and the
      // template scales stay, so boxes returned later are still filed by the same sharing.
      list.clear();
    }
    if (container != nullptr) scene.destroy(*container);
    container = nullptr;
  };
  release(pool, poolContainer);
  release(poolWinbox, poolWinboxContainer);
}

platform::GameObject* SlotPools::getSymbolFromPool(int symbolIndex) {
  if (symbolIndex >= 0 && symbolIndex < static_cast<int>(pool.size()) && !pool[symbolIndex].empty()) {
    return takeFirst(pool[symbolIndex]);
  }
  return makeSymbolCopy(symbolIndex, true);
}

void SlotPools::returnSymbolToPool(platform::GameObject* symbol) {
  // Raised before anything changes, so handlers still see the symbol active and under its old
  // parent.
  signals_.OnSymbolReturningToPool.raise(SlotSignalKey{}, symbol);
  // A released pool is rebuilt lazily: the container and the lists come back as symbols do.
  if (poolContainer == nullptr) poolContainer = &machine_.scene().createObject("_SymbolPool", &machine_.gameObject());
  const SlotSymbol* marker = symbol->getComponent<SlotSymbol>();
  // A symbol without a marker gets -1: it joins no list but is still deactivated under the
  // container.
  const int index = marker != nullptr ? marker->symbolIndex : -1;
  if (index >= 0 && index < static_cast<int>(config_.symbolPrefabs.size())) {
    if (pool.size() < config_.symbolPrefabs.size()) pool.resize(config_.symbolPrefabs.size());
    pool[index].push_back(symbol);
  }
  symbol->setParent(poolContainer);
  symbol->setActive(false);
}

// The index must lie within winboxPrefabs, as both callers check. Use the reference at once, since
// a later resize of poolWinbox would invalidate it.
std::vector<platform::GameObject*>& SlotPools::winboxList(int symbolIndex) {
  if (poolWinbox.size() < config_.winboxPrefabs.size()) {
    // No pool was built (pools off at creation): every symbol has a list of its own.
    poolWinbox.resize(config_.winboxPrefabs.size());
    winboxListOf_.resize(config_.winboxPrefabs.size());
    winboxTemplateScale_.resize(config_.winboxPrefabs.size(), glm::vec3(1.0f));
    for (std::size_t i = 0; i < winboxListOf_.size(); ++i) winboxListOf_[i] = static_cast<int>(i);
  }
  return poolWinbox[static_cast<std::size_t>(winboxListOf_[symbolIndex])];
}

platform::GameObject* SlotPools::getWinboxFromPool(int symbolIndex) {
  if (symbolIndex < 0 || symbolIndex >= static_cast<int>(config_.winboxPrefabs.size())) return nullptr;
  std::vector<platform::GameObject*>& list = winboxList(symbolIndex);
  if (list.empty()) return makeWinboxCopy(symbolIndex);
  platform::GameObject* box = takeFirst(list);
  // Set after takeFirst has detached the box, because detaching also rewrites localScale; this
  // discards the scale left by pooling or by the last display.
  box->transform().localScale = winboxTemplateScale_[symbolIndex];
  return box;
}

void SlotPools::returnWinboxToPool(platform::GameObject* winbox, int /*symbolIndex*/) {
  // The box is filed by the symbol it stands on, not by the caller's index.
  platform::GameObject* parent = winbox->parent();
  // The parent has to be read before the box moves to the container below, so the box must still
  // hang on its symbol when it is returned.
  const SlotSymbol* marker = parent != nullptr ? parent->getComponent<SlotSymbol>() : nullptr;
  if (marker != nullptr && marker->symbolIndex >= 0 && marker->symbolIndex < static_cast<int>(config_.winboxPrefabs.size())) {
    winboxList(marker->symbolIndex).push_back(winbox);
  }
  if (poolWinboxContainer == nullptr) {
    poolWinboxContainer = &machine_.scene().createObject("_SymbolWinboxPool", &machine_.gameObject());
  }
  winbox->setParent(poolWinboxContainer);
  winbox->transform().setPosition(kParked);
  winbox->setActive(false);
}

}  // namespace slots
