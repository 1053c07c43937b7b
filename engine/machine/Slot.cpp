#include "engine/machine/Slot.h"

#include <fmt/format.h>

#include "engine/credits/SlotCredits.h"
#include "engine/outcome/SlotCompute.h"
#include "engine/display/SlotLines.h"
#include "engine/display/SlotWins.h"
#include "engine/reels/SlotReel.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Stage.h"
#include "platform/services/Log.h"

namespace slots {

void Slot::awake() {
  if (reelCenter == nullptr) reelCenter = &transform();
  // The pools must exist before the first reel fills itself.
  if (usePool) {
    pools.createGlobalSymbolPool();
    pools.createGlobalWinboxPool();
  }
  createReels();
  refs.credits = gameObject().getComponent<SlotCredits>();
  refs.wins = gameObject().getComponent<SlotWins>();
  refs.compute = gameObject().getComponent<SlotCompute>();
  refs.lines = gameObject().getComponent<SlotLines>();
  if (betsPerLine.empty()) betsPerLine.push_back(BetOption{1, true});
  if (displayLineBoxes == 0) displayLineBoxes = numberOfReels;
}

void Slot::start() {
  // A press can come in the frame the scene loads, before the machine's first update: that
  // spin is under way, and calling the machine ready would let the next press start a second
  // spin on reels still moving (every reel would then stop twice).
  if (state == SlotState::spinning || state == SlotState::snapping) return;
  state = SlotState::ready;
}

void Slot::onEnable() {
  reelDoneConnection_ = SlotReel::OnReelDoneSpinning.subscribe([this](int reel) { OnReelDoneSpinning(reel); });
}

void Slot::onDisable() {
  SlotReel::OnReelDoneSpinning.unsubscribe(reelDoneConnection_);
  reelDoneConnection_ = 0;
  pools.releaseGlobalSymbolPool();
  pools.releaseGlobalWinboxPool();
}

void Slot::createReels() {
  for (int i = 0; i < numberOfReels; ++i) {
    platform::GameObject& object = scene().createObject("Reel" + std::to_string(i + 1), &gameObject());
    object.setActive(false);
    SlotReel& reel = object.addComponent<SlotReel>();
    reel.reelIndex = i + 1;
    reel.slot = this;
    reel.pools = &pools;
    // Activating lets the reel lay itself out and fill its column; it joins the table only
    // afterwards, so the all-reels count sees just the reels to its left while it fills.
    object.setActive(true);
    reels[i] = &reel;
  }
}

void Slot::spin(bool freeSpin) {
  switch (state) {
    case SlotState::playingwins:
      setState(SlotState::ready);
      spin(freeSpin);
      return;
    case SlotState::spinning:
      snap();
      return;
    case SlotState::snapping:
    case SlotState::dirty:
      return;
    case SlotState::ready:
      break;
  }
  if (!freeSpin && refs.credits != nullptr && !refs.credits->canPlaceBet()) {
    OnSpinInsufficentCredits.raise();
    return;
  }
  // A spin waiting for its result gets it later (supplyResultToSpin); until then it has none.
  const Landing landing = waitingForResult ? Landing{} : decideLanding();
  if (refs.credits != nullptr) refs.credits->takeSpin(freeSpin, landing);
  replaying = false;
  beginSpin(landing);
}

void Slot::beginSpin(const Landing& landing) {
  storeConfirmed_ = false;
  OnSpinBegin.raise(refs.wins != nullptr ? refs.wins->currentWin : nullptr);
  if (refs.wins != nullptr) refs.wins->reset();
  for (SymbolSet& set : symbolSets) set.scatterCount = 0;
  for (auto& [key, reel] : reels) {
    const auto k = static_cast<std::size_t>(key);
    reel->landing = k < landing.size() ? landing[k] : std::vector<int>{};
    // As the machine has always timed it: the 1.0 is subtracted after the product.
    reel->spinReel(spinTime + spinTimeIncPerReel * static_cast<float>(reel->reelIndex) - 1.0f);
  }
  setState(SlotState::spinning);
}

Slot::Landing Slot::decideLanding() {
  std::vector<int> onAll(symbolPrefabs.size() + 1, 0);
  for (const auto& [key, reel] : reels) {
    for (const int cell : reel->columnCells()) {
      if (cell >= 0 && cell < static_cast<int>(onAll.size())) ++onAll[cell];
    }
  }
  Landing landing(reels.size());
  for (auto& [key, reel] : reels) {
    reel->cacheSymbolFrequency();
    landing[static_cast<std::size_t>(key)] = reel->decideLanding(onAll);
  }
  if (useSuppliedResult && !waitingForResult) {
    for (std::size_t r = 0; r < suppliedResult.size() && r < landing.size(); ++r) {
      for (std::size_t row = 0; row < suppliedResult[r].size(); ++row) {
        const std::size_t cell = row + static_cast<std::size_t>(reelIndent);
        if (suppliedResult[r][row] >= 0 && cell < landing[r].size()) landing[r][cell] = suppliedResult[r][row];
      }
    }
  }
  return landing;
}

bool Slot::hasPendingSpin() const { return refs.credits != nullptr && refs.credits->pendingSpin.has_value(); }

void Slot::resumePendingSpin() {
  if (state != SlotState::ready || !hasPendingSpin()) return;
  const PendingSpin owed = *refs.credits->pendingSpin;
  bool fits = owed.columns.size() == reels.size();
  for (std::size_t r = 0; fits && r < owed.columns.size(); ++r) {
    fits = static_cast<int>(owed.columns[r].size()) == reelHeight;
    for (const int cell : owed.columns[r]) {
      fits = fits && cell < static_cast<int>(symbolPrefabs.size()) && (cell < 0 || symbolPrefabs[cell] != nullptr);
    }
  }
  if (!fits) {
    logError(owed.columns.empty() ? "the spin owed from before never had its result; its bet is given back"
                                  : "the spin owed from before does not fit this machine; its bet is given back");
    refs.credits->refundPendingSpin();
    return;
  }
  log("finishing the spin owed from before");
  replaying = true;
  beginSpin(owed.columns);
}

void Slot::update(float /*dt*/) {
  if (resumeChecked_) return;
  resumeChecked_ = true;
  if (hasPendingSpin()) resumePendingSpin();
}

void Slot::confirmStored() {
  if (storeConfirmed_) return;
  storeConfirmed_ = true;
  if (refs.credits != nullptr) services().prefs->waitForWrites();
}

void Slot::snap() {
  if (state != SlotState::spinning) return;
  OnSpinSnap.raise();
  setState(SlotState::snapping);
  for (auto& [key, reel] : reels) reel->snapReel();
}

std::string Slot::resultMismatch(const Result& result) const {
  const int rows = reelHeight - 2 * reelIndent;
  if (static_cast<int>(result.size()) != numberOfReels) {
    return fmt::format("this one has {} reels", result.size());
  }
  for (std::size_t r = 0; r < result.size(); ++r) {
    if (static_cast<int>(result[r].size()) != rows) {
      return fmt::format("reel {} has {} rows", r, result[r].size());
    }
    for (std::size_t k = 0; k < result[r].size(); ++k) {
      const int v = result[r][k];
      if (v >= 0 && (v >= static_cast<int>(symbolPrefabs.size()) || symbolPrefabs[v] == nullptr)) {
        return fmt::format("reel {} row {} names symbol {}, which has no template", r, k, v);
      }
    }
  }
  return {};
}

std::string Slot::resultProblem(const Result& result) const {
  const std::string mismatch = resultMismatch(result);
  if (mismatch.empty()) return {};
  return fmt::format(
      "ERROR: A supplied result must have {} reels of {} visible rows, each cell a symbol index "
      "or -1; {}. The spin draws its symbols at random.",
      numberOfReels, reelHeight - 2 * reelIndent, mismatch);
}

void Slot::spinWithResult(Result result, bool freeSpin) {
  if (std::string problem = resultProblem(result); !problem.empty()) {
    logConfigError(problem);
    useSuppliedResult = false;
  } else {
    suppliedResult = std::move(result);
    useSuppliedResult = true;
  }
  spin(freeSpin);
}

void Slot::spinWaitForResult(bool freeSpin) {
  useSuppliedResult = true;
  waitingForResult = true;
  spin(freeSpin);
}

void Slot::supplyResultToSpin(Result result) {
  if (!waitingForResult) platform::log::error("Call spinWaitForResult first");
  if (std::string problem = resultProblem(result); !problem.empty()) {
    logConfigError(problem);
    useSuppliedResult = false;
  } else {
    suppliedResult = std::move(result);
  }
  waitingForResult = false;
  if (state != SlotState::spinning && state != SlotState::snapping) return;
  // The reels are already moving: the supplied rows are the outcome, the hidden rows are left to
  // the reels, and the result is stored with the bet taken at the press.
  Landing landing(reels.size(), std::vector<int>(static_cast<std::size_t>(std::max(0, reelHeight)), -1));
  if (useSuppliedResult) {
    for (std::size_t r = 0; r < suppliedResult.size() && r < landing.size(); ++r) {
      for (std::size_t row = 0; row < suppliedResult[r].size(); ++row) {
        const std::size_t cell = row + static_cast<std::size_t>(reelIndent);
        if (cell < landing[r].size()) landing[r][cell] = suppliedResult[r][row];
      }
    }
  }
  for (auto& [key, reel] : reels) reel->landing = landing[static_cast<std::size_t>(key)];
  if (refs.credits != nullptr) refs.credits->storeLanding(landing);
}

void Slot::setState(SlotState newState) {
  OnSlotStateChangeFrom.raise(state);
  state = newState;
  OnSlotStateChangeTo.raise(newState);
}

void Slot::OnReelDoneSpinning(int /*reelIndex*/) {
  // Every machine hears every reel of every machine, and the rightmost reel does not always
  // stop last (a snap during anticipation, a negative per-reel increment): evaluating before
  // the others rest would read columns still moving and let a new spin start on them.
  if (state != SlotState::spinning && state != SlotState::snapping) return;
  for (const auto& [key, reel] : reels) {
    if (reel->isSpinning()) return;
  }
  calculateWins();
}

void Slot::calculateWins() {
  confirmStored();
  useSuppliedResult = false;
  const SlotWinSpin totals = refs.compute != nullptr ? refs.compute->calculateAllLinesWins() : SlotWinSpin{};
  const std::int64_t won = totals.totalWonAdjusted;
  const std::int64_t bet = refs.credits != nullptr ? refs.credits->totalBet() : 0;
  OnSpinDone.raise(won, bet);
  // The win (or nothing) is saved in the same step as the owed spin is struck off, together with
  // whatever the evaluation's handlers set aside (free spins, a bonus game, jackpot meters).
  if (won >= 1) {
    setState(SlotState::playingwins);
    if (refs.credits != nullptr) refs.credits->settleSpin(won);
  } else {
    setState(SlotState::ready);
    if (refs.credits != nullptr) refs.credits->settleSpin(0);
    OnSpinDoneNoWins.raise();
  }
  OnAllWinsComputed.raise(totals, bet != 0 ? won / bet : 0);
}

int Slot::getSymbolCountCurrentlyTotal(int index) const {
  int count = 0;
  const int n = static_cast<int>(reels.size());
  for (int key = 0; key < n; ++key) {
    if (const auto it = reels.find(key); it != reels.end()) count += it->second->getSymbolCountCurrentlyOnReel(index);
  }
  return count;
}

}  // namespace slots
