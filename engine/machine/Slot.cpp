#include "engine/machine/Slot.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "engine/credits/SlotCredits.h"
#include "engine/display/CreditCountUp.h"
#include "engine/display/SlotLines.h"
#include "engine/display/SlotWins.h"
#include "engine/outcome/SpinEvaluator.h"
#include "engine/reels/SlotReel.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Stage.h"
#include "platform/services/Log.h"

namespace slots {
namespace {

SlotConfig normalised(SlotConfig d) {
  if (d.betsPerLine.empty()) d.betsPerLine.push_back(BetOption{1, true});
  if (d.displayLineBoxes == 0) d.displayLineBoxes = d.numberOfReels;
  // Every symbol that can be drawn or shown has its properties, the defaults where none are set.
  const std::size_t symbols = std::max(d.symbolPrefabs.size(), d.symbolFrequencies.size());
  if (d.symbolInfo.size() < symbols) d.symbolInfo.resize(symbols);
  return d;
}

}  // namespace

Slot::Slot(SlotConfig definition)
    : definition_(normalised(std::move(definition))),
      motion_{definition_.spinTime, definition_.spinTimeIncPerReel, definition_.spinningSpeed, definition_.easeOutTime} {}

void Slot::awake() {
  // The pools must exist before the first reel fills itself.
  if (definition_.usePool) {
    pools_.createGlobalSymbolPool();
    pools_.createGlobalWinboxPool();
  }
  createReels();
  refs_.credits = gameObject().getComponent<SlotCredits>();
  refs_.countUp = gameObject().getComponent<CreditCountUp>();
  refs_.wins = gameObject().getComponent<SlotWins>();
  refs_.lines = gameObject().getComponent<SlotLines>();
}

void Slot::start() {
  // A press can come in the frame the scene loads, before the machine's first update: that
  // spin is under way, and calling the machine ready would let the next press start a second
  // spin on reels still moving (every reel would then stop twice).
  if (state_ == SlotState::spinning || state_ == SlotState::snapping) return;
  state_ = SlotState::ready;
}

void Slot::onDisable() {
  pools_.releasePools();
}

void Slot::createReels() {
  for (int i = 0; i < definition_.numberOfReels; ++i) {
    platform::GameObject& object = scene().createObject("Reel" + std::to_string(i + 1), &gameObject());
    object.setActive(false);
    SlotReel& reel = object.addComponent<SlotReel>();
    reel.reelIndex = i + 1;
    reel.slot = this;
    // Activating lets the reel lay itself out and fill its column; it joins the table only
    // afterwards, so the all-reels count sees just the reels to its left while it fills.
    object.setActive(true);
    reels_[i] = &reel;
  }
}

Wager Slot::wager() const {
  // A machine without its wallet bets the wallet's defaults.
  if (refs_.credits != nullptr) return {refs_.credits->betPerLine, refs_.credits->linesPlayed};
  const SlotCreditsConfig defaults;
  return {defaults.betPerLine, defaults.linesPlayed};
}

SpinOutcome Slot::evaluate(const Landing& landing, const Wager& wager) const {
  SpinOutcome outcome = SpinEvaluator(definition_).evaluate(landing, wager, features_);
  logProblems(outcome);
  return outcome;
}

void Slot::logProblems(const SpinOutcome& outcome) const {
  for (const std::string& problem : outcome.problems) logConfigError(problem);
}

void Slot::spin(bool freeSpin) {
  switch (state_) {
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
  if (!freeSpin && refs_.credits != nullptr && !refs_.credits->canPlaceBet()) {
    signals_.OnSpinInsufficentCredits.raise(SlotSignalKey{});
    return;
  }
  // A bet finishes the count of the last win into the balance first.
  if (!freeSpin && refs_.countUp != nullptr) refs_.countUp->finish();
  // A spin waiting for its result gets it later (supplyResultToSpin); until then it has none.
  std::optional<SpinOutcome> outcome;
  Landing landing;
  if (!waitingForResult_) landing = decideLanding(std::exchange(forced_, std::nullopt));
  signals_.OnSpinTaken.raise(SlotSignalKey{}, wager(), freeSpin);
  if (!waitingForResult_) outcome = evaluate(landing, wager());
  // The bet, the outcome and what the listeners set aside for the spin, in one save.
  if (refs_.credits != nullptr) refs_.credits->takeSpin(freeSpin, landing);
  replaying_ = false;
  decided_ = std::move(outcome);
  beginSpin(landing);
}

void Slot::beginSpin(const Landing& landing) {
  storeConfirmed_ = false;
  signals_.OnSpinBegin.raise(SlotSignalKey{}, refs_.wins != nullptr ? refs_.wins->currentWin : nullptr);
  if (refs_.wins != nullptr) refs_.wins->reset();
  scatterCounts_.assign(definition_.symbolSets.size(), 0);
  for (auto& [key, reel] : reels_) {
    const auto k = static_cast<std::size_t>(key);
    reel->landing = k < landing.size() ? landing[k] : std::vector<int>{};
    // As the machine has always timed it: the 1.0 is subtracted after the product.
    reel->spinReel(motion_.spinTime + motion_.spinTimeIncPerReel * static_cast<float>(reel->reelIndex) - 1.0f);
  }
  setState(SlotState::spinning);
}

Slot::Landing Slot::decideLanding(const std::optional<Result>& forced) {
  std::vector<int> onAll(definition_.symbolPrefabs.size() + 1, 0);
  for (const auto& [key, reel] : reels_) {
    for (const int cell : reel->columnCells()) {
      if (cell >= 0 && cell < static_cast<int>(onAll.size())) ++onAll[cell];
    }
  }
  Landing landing(reels_.size());
  for (auto& [key, reel] : reels_) landing[static_cast<std::size_t>(key)] = reel->decideLanding(onAll);
  if (forced) {
    for (std::size_t r = 0; r < forced->size() && r < landing.size(); ++r) {
      for (std::size_t row = 0; row < (*forced)[r].size(); ++row) {
        const std::size_t cell = row + static_cast<std::size_t>(definition_.reelIndent);
        if ((*forced)[r][row] >= 0 && cell < landing[r].size()) landing[r][cell] = (*forced)[r][row];
      }
    }
  }
  return landing;
}

bool Slot::hasPendingSpin() const { return refs_.credits != nullptr && refs_.credits->pendingSpin.has_value(); }

void Slot::resumePendingSpin() {
  if (state_ != SlotState::ready || !hasPendingSpin()) return;
  const PendingSpin owed = *refs_.credits->pendingSpin;
  bool fits = owed.columns.size() == reels_.size();
  for (std::size_t r = 0; fits && r < owed.columns.size(); ++r) {
    fits = static_cast<int>(owed.columns[r].size()) == definition_.reelHeight;
    fits = fits && std::all_of(owed.columns[r].begin(), owed.columns[r].end(), [this](int cell) { return showable(cell); });
  }
  if (!fits) {
    logError(owed.columns.empty() ? "the spin owed from before never had its result; its bet is given back"
                                  : "the spin owed from before does not fit this machine; its bet is given back");
    refs_.credits->refundPendingSpin();
    return;
  }
  log("finishing the spin owed from before");
  replaying_ = true;
  // It pays as it would have: at the bet it was taken with.
  decided_ = evaluate(owed.columns, Wager{owed.betPerLine, owed.linesPlayed});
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
  if (refs_.credits != nullptr) services().prefs->waitForWrites();
}

void Slot::snap() {
  if (state_ != SlotState::spinning) return;
  signals_.OnSpinSnap.raise(SlotSignalKey{});
  setState(SlotState::snapping);
  for (auto& [key, reel] : reels_) reel->snapReel();
}

bool Slot::showable(int cell) const {
  const auto& templates = definition_.symbolPrefabs;
  return cell < 0 || (cell < static_cast<int>(templates.size()) && templates[static_cast<std::size_t>(cell)] != nullptr);
}

std::string Slot::resultMismatch(const Result& result) const {
  const int rows = definition_.reelHeight - 2 * definition_.reelIndent;
  if (static_cast<int>(result.size()) != definition_.numberOfReels) {
    return fmt::format("this one has {} reels", result.size());
  }
  for (std::size_t r = 0; r < result.size(); ++r) {
    if (static_cast<int>(result[r].size()) != rows) {
      return fmt::format("reel {} has {} rows", r, result[r].size());
    }
    for (std::size_t k = 0; k < result[r].size(); ++k) {
      if (!showable(result[r][k])) {
        return fmt::format("reel {} row {} names symbol {}, which has no template", r, k, result[r][k]);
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
      definition_.numberOfReels, definition_.reelHeight - 2 * definition_.reelIndent, mismatch);
}

void Slot::forceNextResult(Result result) {
  if (std::string problem = resultProblem(result); !problem.empty()) {
    logConfigError(problem);
    forced_.reset();
  } else {
    forced_ = std::move(result);
  }
}

void Slot::spinWithResult(Result result, bool freeSpin) {
  forceNextResult(std::move(result));
  spin(freeSpin);
}

void Slot::spinWaitForResult(bool freeSpin) {
  // Only a spin that begins now can wait: one under way has its outcome already (some reels may
  // be in their last step), and a refused one must not leave the next spin waiting.
  const bool begins = state_ == SlotState::ready || state_ == SlotState::playingwins;
  if (begins) waitingForResult_ = true;
  spin(freeSpin);
  if (begins && state_ != SlotState::spinning && state_ != SlotState::snapping) waitingForResult_ = false;
}

void Slot::supplyResultToSpin(Result result) {
  const bool awaited = waitingForResult_ && (state_ == SlotState::spinning || state_ == SlotState::snapping);
  if (!waitingForResult_) platform::log::error("Call spinWaitForResult first");
  waitingForResult_ = false;
  std::optional<Result> supplied;
  if (std::string problem = resultProblem(result); !problem.empty()) {
    logConfigError(problem);
  } else {
    supplied = std::move(result);
  }
  if (!awaited) {
    // No spin waits for it: the next one shows it. A spin under way keeps the outcome it was
    // given at its bet; its reels may already be in their last step and could not show another.
    forced_ = std::move(supplied);
    return;
  }
  // The reels are already moving: the whole landing is decided now, the supplied cells put in,
  // and stored with the bet taken at the press.
  const Landing landing = decideLanding(supplied);
  for (auto& [key, reel] : reels_) reel->landing = landing[static_cast<std::size_t>(key)];
  decided_ = evaluate(landing, wager());
  if (refs_.credits != nullptr) refs_.credits->storeLanding(landing);
}

void Slot::setState(SlotState newState) {
  signals_.OnSlotStateChangeFrom.raise(SlotSignalKey{}, state_);
  state_ = newState;
  signals_.OnSlotStateChangeTo.raise(SlotSignalKey{}, newState);
}

void Slot::reelLanding(const SlotReel& reel) {
  confirmStored();
  signals_.OnReelLand.raise(SlotSignalKey{}, reel.reelIndex);
}

void Slot::reelStopped(const SlotReel& reel) {
  // The rightmost reel does not always stop last (a snap during anticipation, a negative
  // per-reel increment): the spin ends once every reel of the machine rests.
  const bool spinEnds = (state_ == SlotState::spinning || state_ == SlotState::snapping) &&
                        std::none_of(reels_.begin(), reels_.end(), [](const auto& r) { return r.second->isSpinning(); });
  if (spinEnds) endSpin();
  signals_.OnReelDoneSpinning.raise(SlotSignalKey{}, reel.reelIndex);
}

int Slot::countScatterHit(std::size_t setIndex) {
  if (scatterCounts_.size() <= setIndex) scatterCounts_.resize(setIndex + 1, 0);
  return ++scatterCounts_[setIndex];
}

int Slot::scatterCount(std::size_t setIndex) const {
  return setIndex < scatterCounts_.size() ? scatterCounts_[setIndex] : 0;
}

void Slot::endSpin() {
  confirmStored();
  if (!decided_) {
    // A spin that never had its outcome decided (none can, but a machine must still end one):
    // it is worth what the reels show.
    Landing shown;
    for (const auto& [key, reel] : reels_) shown.push_back(reel->columnCells());
    decided_ = evaluate(shown, wager());
  }
  shown_ = std::exchange(decided_, std::nullopt);
  const SpinOutcome& outcome = *shown_;
  for (const SpinWin& win : outcome.wins) signals_.OnLineWinComputed.raise(SlotSignalKey{}, win);
  for (const LinkedLanding& linked : outcome.linked) {
    signals_.OnLinkedSymbolLanded.raise(SlotSignalKey{}, linked.reel, linked.linkName);
  }
  signals_.OnSpinOutcome.raise(SlotSignalKey{}, outcome);
  const std::int64_t won = outcome.total;
  const std::int64_t bet = refs_.credits != nullptr ? refs_.credits->totalBet() : 0;
  signals_.OnSpinDone.raise(SlotSignalKey{}, won, bet);
  // The win (or nothing) is saved in the same step as the owed spin is struck off, together with
  // whatever the outcome's listeners set aside (free spins, a bonus game, jackpot meters).
  if (won >= 1) {
    setState(SlotState::playingwins);
    if (refs_.credits != nullptr) refs_.credits->strikeOffPendingSpin();
    awardWin(won);
  } else {
    setState(SlotState::ready);
    if (refs_.credits != nullptr) {
      refs_.credits->strikeOffPendingSpin();
      refs_.credits->save();
    }
    signals_.OnSpinDoneNoWins.raise(SlotSignalKey{});
  }
  signals_.OnAllWinsComputed.raise(SlotSignalKey{}, outcome, bet != 0 ? won / bet : 0);
}

void Slot::awardWin(std::int64_t amount) {
  if (refs_.credits == nullptr) return;
  if (refs_.countUp != nullptr) refs_.countUp->finish();
  const int before = refs_.credits->totalCredits();
  const int paid = refs_.credits->payWin(amount);
  if (refs_.countUp != nullptr) refs_.countUp->countWin(paid, refs_.credits->totalCredits() - before);
  refs_.credits->save();
}

void Slot::awardBonus(int amount, bool countsTowardsReturn) {
  if (refs_.credits == nullptr) return;
  if (refs_.countUp != nullptr) refs_.countUp->finish();
  const int before = refs_.credits->totalCredits();
  refs_.credits->payBonus(amount, countsTowardsReturn);
  if (refs_.countUp != nullptr) refs_.countUp->countBonus(amount, refs_.credits->totalCredits() - before);
  refs_.credits->save();
}

void Slot::changeBet(int direction) {
  if (refs_.credits == nullptr) return;
  if (state_ == SlotState::playingwins) {
    // The win display stops cycling; its boxes stay until the next spin.
    setState(SlotState::ready);
    changeBet(direction);
  } else if (state_ == SlotState::ready && refs_.credits->stepBet(direction)) {
    auto& changed = direction > 0 ? signals_.OnIncrementBetPerLine : signals_.OnDecrementBetPerLine;
    changed.raise(SlotSignalKey{}, refs_.credits->betPerLine);
  }
  refs_.credits->save();
}

void Slot::incBetPerLine() { changeBet(+1); }

void Slot::decBetPerLine() { changeBet(-1); }

void Slot::changeLines(int direction) {
  if (refs_.credits == nullptr) return;
  if (state_ == SlotState::playingwins) {
    // Unlike a bet change, a change of lines takes the shown win down: its line may no longer
    // be played.
    setState(SlotState::ready);
    if (refs_.wins != nullptr) refs_.wins->reset();
    changeLines(direction);
  } else if (state_ == SlotState::ready) {
    const int lines = refs_.credits->stepLines(direction, static_cast<int>(definition_.lines.size()));
    auto& changed = direction > 0 ? signals_.OnIncrementLinesPlayed : signals_.OnDecrementLinesPlayed;
    changed.raise(SlotSignalKey{}, lines);
    if (refs_.lines != nullptr) refs_.lines->displayLines(lines);
  }
  refs_.credits->save();
}

void Slot::incLinesPlayed() { changeLines(+1); }

void Slot::decLinesPlayed() { changeLines(-1); }

int Slot::creditsReadout() const {
  if (refs_.countUp != nullptr) return refs_.countUp->readout();
  return refs_.credits != nullptr ? refs_.credits->totalCredits() : 0;
}

int Slot::getSymbolCountCurrentlyTotal(int index) const {
  int count = 0;
  const int n = static_cast<int>(reels_.size());
  for (int key = 0; key < n; ++key) {
    if (const auto it = reels_.find(key); it != reels_.end()) count += it->second->getSymbolCountCurrentlyOnReel(index);
  }
  return count;
}

}  // namespace slots
