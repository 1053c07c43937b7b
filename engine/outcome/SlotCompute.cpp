#include "engine/outcome/SlotCompute.h"

#include <algorithm>
#include <string_view>

#include "engine/credits/Money.h"
#include "engine/machine/Slot.h"
#include "engine/credits/SlotCredits.h"
#include "engine/machine/SlotErrors.h"
#include "engine/machine/SlotSymbol.h"
#include "engine/reels/SlotReel.h"
#include "platform/GameObject.h"

namespace slots {

namespace {

// The symbol a cell shows; -1 for an object that is no symbol (it matches nothing).
int symbolIndexOf(const platform::GameObject* cell) {
  const SlotSymbol* symbol = cell ? cell->getComponent<SlotSymbol>() : nullptr;
  return symbol ? symbol->symbolIndex : -1;
}

// Symbols past the end of symbolInfo have the default properties: the reels append default
// records lazily, so a shorter list is a normal configuration.
const SlotSymbolInfo& infoOf(const Slot& slot, int symbolIndex) {
  static const SlotSymbolInfo defaults;
  if (symbolIndex < 0 || static_cast<std::size_t>(symbolIndex) >= slot.symbolInfo.size()) return defaults;
  return slot.symbolInfo[static_cast<std::size_t>(symbolIndex)];
}

bool listed(const SymbolSet& set, int symbolIndex) {
  return std::find(set.symbols.begin(), set.symbols.end(), symbolIndex) != set.symbols.end();
}

// A wild stands in only where the set allows it and has a symbol to stand in for.
bool matchesOnLine(const SymbolSet& set, int symbolIndex, bool wild) {
  return listed(set, symbolIndex) || (wild && set.allowWilds && !set.symbols.empty());
}

// The cell at a row of a reel, or nullptr where the reel or the row does not exist.
platform::GameObject* cellAt(const Slot& slot, int reelKey, int row) {
  const auto reel = slot.reels.find(reelKey);
  if (reel == slot.reels.end() || !reel->second || row < 0) return nullptr;
  const auto& column = reel->second->symbols;
  return static_cast<std::size_t>(row) < column.size() ? column[static_cast<std::size_t>(row)] : nullptr;
}

struct Wager {
  int betPerLine;
  int linesPlayed;
};

// A machine without its credits component bets the credits defaults.
Wager wagerOf(const Slot& slot) {
  if (const SlotCredits* credits = slot.refs.credits) return {credits->betPerLine, credits->linesPlayed};
  const SlotCreditsConfig defaults;
  return {defaults.betPerLine, defaults.linesPlayed};
}

}  // namespace

void SlotCompute::start() { slot = gameObject().getComponent<Slot>(); }

const Slot* SlotCompute::machine() {
  if (!slot) slot = gameObject().getComponent<Slot>();
  return slot;
}

void SlotCompute::reportOnce(std::string message) {
  if (std::find(reported_.begin(), reported_.end(), message) != reported_.end()) return;
  slot->logConfigError(message);
  reported_.push_back(std::move(message));
}

std::string SlotCompute::nameOfSet(int setIndex) {
  if (static_cast<std::size_t>(setIndex) < slot->symbolSetNames.size()) {
    return slot->symbolSetNames[static_cast<std::size_t>(setIndex)];
  }
  reportOnce("ERROR: Symbol set " + std::to_string(setIndex) +
             " has no entry in symbolSetNames, so its wins are recorded without a name.");
  return {};
}

const SetPays* SlotCompute::paysOf(int setIndex) {
  if (static_cast<std::size_t>(setIndex) < slot->setPays.size()) {
    return &slot->setPays[static_cast<std::size_t>(setIndex)];
  }
  reportOnce("ERROR: Symbol set " + std::to_string(setIndex) + " has no pay table in setPays, so it pays nothing.");
  return nullptr;
}

void SlotCompute::record(SlotWinDataRef win) {
  lineResultData.push_back(std::move(win));
  slotWinSpin.totalWon = money::add(slotWinSpin.totalWon, lineResultData.back()->paid);
  SlotEvents::computedWinLine(lineResultData.back());
  // Read again: a handler may have re-priced the win or replaced the entry.
  if (!lineResultData.empty() && lineResultData.back()) {
    slotWinSpin.totalWonAdjusted = money::add(slotWinSpin.totalWonAdjusted, lineResultData.back()->paid);
  }
}

SlotWinSpin SlotCompute::calculateAllLinesWins() {
  lineResultData.clear();
  slotWinSpin = SlotWinSpin{};
  reported_.clear();
  if (!machine()) return slotWinSpin;

  const int linesPlayed = wagerOf(*slot).linesPlayed;
  if (slot->lines.empty() || static_cast<std::size_t>(std::max(linesPlayed, 0)) > slot->lines.size()) {
    slot->logConfigError(SlotErrors::NO_LINES);
    return slotWinSpin;
  }
  for (int line = 0; line < linesPlayed; ++line) calculatePayForLine(line);
  calculateScatterPays();
  calculateLinkedSymbols();
  return slotWinSpin;
}

bool SlotCompute::readLine(int lineNumber) {
  cells_.clear();
  cellSymbols_.clear();
  if (lineNumber < 0 || static_cast<std::size_t>(lineNumber) >= slot->lines.size()) {
    reportOnce("ERROR: Payline " + std::to_string(lineNumber + 1) + " does not exist (the machine has " +
               std::to_string(slot->lines.size()) + " paylines).");
    return false;
  }
  const auto& positions = slot->lines[static_cast<std::size_t>(lineNumber)].positions;
  for (std::size_t k = 0; k < positions.size(); ++k) {
    platform::GameObject* cell = cellAt(*slot, static_cast<int>(k), positions[k]);
    if (!cell) {
      reportOnce("ERROR: Payline " + std::to_string(lineNumber + 1) + " crosses row " + std::to_string(positions[k]) +
                 " of reel " + std::to_string(k + 1) + ", which that reel does not have; the line is not paid.");
      return false;
    }
    cells_.push_back(cell);
    cellSymbols_.push_back(symbolIndexOf(cell));
  }
  return true;
}

std::int64_t SlotCompute::calculatePayForLine(int lineNumber) {
  if (!machine()) return 0;
  if (slot->symbolSets.empty()) {
    slot->logConfigError(SlotErrors::NO_SYMBOLSETS);
    return 0;
  }
  if (!readLine(lineNumber)) return 0;

  const int betPerLine = wagerOf(*slot).betPerLine;
  std::int64_t bestPay = 0;
  int bestRun = 0;
  int bestSet = 0;
  for (std::size_t i = 0; i < slot->symbolSets.size(); ++i) {
    const SymbolSet& set = slot->symbolSets[i];
    if (set.typeofSet == SetsType::scatter) continue;
    const SetPays* table = paysOf(static_cast<int>(i));
    if (!table) continue;

    int run = 0;
    while (static_cast<std::size_t>(run) < cellSymbols_.size()) {
      const int symbol = cellSymbols_[static_cast<std::size_t>(run)];
      if (!matchesOnLine(set, symbol, infoOf(*slot, symbol).isWild)) break;
      ++run;
    }
    // Only a run at least as long as the best so far is considered, and it must pay strictly
    // more to take over: the order of the sets can decide the outcome.
    if (run < bestRun || run == 0) continue;
    if (static_cast<std::size_t>(run) > table->pays.size()) {
      reportOnce("ERROR: The pay table of symbol set " + std::to_string(i) + " has " +
                 std::to_string(table->pays.size()) + " entries, too few for a run of " + std::to_string(run) +
                 " on a payline; such runs of that set are not paid.");
      continue;
    }
    const std::int64_t pay = money::times(table->pays[static_cast<std::size_t>(run - 1)], betPerLine);
    if (pay > bestPay) {
      bestPay = pay;
      bestRun = run;
      bestSet = static_cast<int>(i);
    }
  }
  if (bestPay <= 0) return 0;

  auto win = std::make_shared<SlotWinData>(lineNumber);
  win->paid = bestPay;
  win->matches = bestRun;
  win->setIndex = bestSet;
  win->setType = slot->symbolSets[static_cast<std::size_t>(bestSet)].typeofSet;
  win->setName = nameOfSet(bestSet);
  win->readout = SlotWinData::readoutOf(win->matches, win->setName, " ON LINE " + std::to_string(lineNumber + 1),
                                        win->paid);
  // The matched cells are the first bestRun cells of the line.
  win->symbols.assign(cells_.begin(), cells_.begin() + bestRun);
  record(std::move(win));
  return bestPay;
}

void SlotCompute::calculateScatterPays() {
  if (!machine()) return;
  if (slot->symbolSets.empty()) {
    slot->logConfigError(SlotErrors::NO_SYMBOLSETS);
    return;
  }
  const int betPerLine = wagerOf(*slot).betPerLine;
  for (std::size_t i = 0; i < slot->symbolSets.size(); ++i) {
    const SymbolSet& set = slot->symbolSets[i];
    if (set.typeofSet != SetsType::scatter) continue;
    const SetPays* table = paysOf(static_cast<int>(i));
    if (!table) continue;

    // Counted into the reused cell list; a record is only made from three up.
    cells_.clear();
    for (int reel = 0; reel < slot->numberOfReels; ++reel) {
      for (int row = slot->reelIndent; row < slot->reelHeight - slot->reelIndent; ++row) {
        // A reel whose set-up failed has reported that itself; its missing cells count nothing.
        platform::GameObject* cell = cellAt(*slot, reel, row);
        if (cell && listed(set, symbolIndexOf(cell))) cells_.push_back(cell);
      }
    }
    const int count = static_cast<int>(cells_.size());
    if (count < kScatterThreshold) continue;
    if (table->pays.size() < cells_.size()) {
      slot->logConfigError(SlotErrors::CLAMP_SCATTER);
      return;
    }

    auto win = std::make_shared<SlotWinData>(-1);
    win->matches = count;
    win->paid = money::times(table->pays[static_cast<std::size_t>(count - 1)], betPerLine);
    win->setType = set.typeofSet;
    win->setIndex = static_cast<int>(i);
    win->setName = nameOfSet(win->setIndex);
    win->readout = SlotWinData::readoutOf(count, win->setName, " SCATTER", win->paid);
    win->symbols = cells_;
    record(std::move(win));
  }
}

void SlotCompute::calculateLinkedSymbols() {
  if (!machine()) return;
  if (slot->symbolSets.empty()) {
    slot->logConfigError(SlotErrors::NO_SYMBOLSETS);
    return;
  }
  // Carried from reel to reel on purpose: a stack's name is only set by its top piece.
  std::string current;
  for (int reel = 0; reel < slot->numberOfReels; ++reel) {
    bool inStack = false;
    int stage = 0;
    for (int row = slot->reelIndent; row < slot->reelHeight - slot->reelIndent; ++row) {
      const platform::GameObject* cell = cellAt(*slot, reel, row);
      if (!cell) continue;
      const SlotSymbolInfo& piece = infoOf(*slot, symbolIndexOf(cell));
      if (!piece.linked) continue;  // a plain symbol neither breaks nor continues a stack
      switch (piece.linkPosition) {
        case LinkPosition::Top:
          if (!inStack) current = piece.linkName;
          inStack = true;
          break;
        case LinkPosition::Mid:
          if (inStack && piece.linkName == current) {
            stage = 1;
          } else {
            stage = 0;
            inStack = false;
          }
          break;
        case LinkPosition::Bottom:
          if (!inStack || piece.linkName != current) break;
          if (stage == 1) {
            stage = 2;
            SlotEvents::linkedSymbolLanded(reel, piece.linkName);
          } else {
            stage = 0;
          }
          inStack = false;
          break;
      }
    }
  }
}

}  // namespace slots
