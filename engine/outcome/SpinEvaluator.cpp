#include "engine/outcome/SpinEvaluator.h"

#include <algorithm>
#include <string>

#include "engine/credits/Money.h"
#include "engine/machine/SlotErrors.h"
#include "platform/services/NumberFormat.h"
#include "platform/services/TextCase.h"

namespace slots {

std::string SpinWin::readoutOf(int matches, std::string_view setName, std::string_view where, std::int64_t paid) {
  std::string text = std::to_string(matches);
  text += ' ';
  text += setName;
  text += where;
  text += " PAYS ";
  return platform::upperCased(text) + platform::formatN0(paid);
}

namespace {

bool listed(const SymbolSet& set, int symbolIndex) {
  return std::find(set.symbols.begin(), set.symbols.end(), symbolIndex) != set.symbols.end();
}

// A wild stands in only where the set allows it and has a symbol to stand in for.
bool matchesOnLine(const SymbolSet& set, int symbolIndex, bool wild) {
  return listed(set, symbolIndex) || (wild && set.allowWilds && !set.symbols.empty());
}

}  // namespace

// One evaluation: the outcome being built and the faults reported so far.
class SpinEvaluator::Pass {
 public:
  Pass(const SlotConfig& rules, const Columns& columns, const Wager& wager, const OutcomeFeatures* features)
      : rules_(rules), columns_(columns), features_(features) {
    out_.columns = columns;
    out_.grid = windowOf(columns, rules.reelIndent, rules.reelHeight - 2 * rules.reelIndent);
    out_.wager = wager;
  }

  SpinOutcome run() {
    const int linesPlayed = out_.wager.linesPlayed;
    if (rules_.lines.empty() || static_cast<std::size_t>(std::max(linesPlayed, 0)) > rules_.lines.size()) {
      report(std::string(SlotErrors::NO_LINES));
      return std::move(out_);
    }
    for (int line = 0; line < linesPlayed; ++line) payLine(line);
    payScatters();
    findLinkedSymbols();
    return std::move(out_);
  }

 private:
  // Whether the reel has a cell at that row of its whole column (hidden rows included).
  bool hasCell(int reel, int columnRow) const {
    return reel >= 0 && columnRow >= 0 && static_cast<std::size_t>(reel) < columns_.size() &&
           static_cast<std::size_t>(columnRow) < columns_[static_cast<std::size_t>(reel)].size();
  }
  int cell(int reel, int columnRow) const {
    return hasCell(reel, columnRow) ? columns_[static_cast<std::size_t>(reel)][static_cast<std::size_t>(columnRow)] : -1;
  }
  // Symbols past the end of symbolInfo have the default properties.
  const SlotSymbolInfo& infoOf(int symbolIndex) const {
    static const SlotSymbolInfo defaults;
    if (symbolIndex < 0 || static_cast<std::size_t>(symbolIndex) >= rules_.symbolInfo.size()) return defaults;
    return rules_.symbolInfo[static_cast<std::size_t>(symbolIndex)];
  }
  int visibleRows() const { return rules_.reelHeight - 2 * rules_.reelIndent; }

  void report(std::string message) { out_.problems.push_back(std::move(message)); }
  // Written once in an evaluation, however often the fault is met.
  void reportOnce(std::string message) {
    if (std::find(reported_.begin(), reported_.end(), message) != reported_.end()) return;
    reported_.push_back(message);
    report(std::move(message));
  }

  std::string nameOfSet(int setIndex) {
    if (static_cast<std::size_t>(setIndex) < rules_.symbolSetNames.size()) {
      return rules_.symbolSetNames[static_cast<std::size_t>(setIndex)];
    }
    reportOnce("ERROR: Symbol set " + std::to_string(setIndex) +
               " has no entry in symbolSetNames, so its wins are recorded without a name.");
    return {};
  }

  const SetPays* paysOf(int setIndex) {
    if (static_cast<std::size_t>(setIndex) < rules_.setPays.size()) return &rules_.setPays[static_cast<std::size_t>(setIndex)];
    reportOnce("ERROR: Symbol set " + std::to_string(setIndex) + " has no pay table in setPays, so it pays nothing.");
    return nullptr;
  }

  // The win as the spin pays it: the game may price it otherwise (its readout then says no more
  // where it lay: a jackpot pays the same however it was found) and award more than credits.
  void record(SpinWin win) {
    out_.tableTotal = money::add(out_.tableTotal, win.paid);
    if (features_) {
      if (const std::optional<std::int64_t> price = features_->price(win, out_.wager)) {
        win.paid = *price;
        win.readout = SpinWin::readoutOf(win.matches, win.setName, "", win.paid);
      }
      features_->award(win, out_);
    }
    out_.total = money::add(out_.total, win.paid);
    out_.wins.push_back(std::move(win));
  }

  // The line's cells and their symbols; false (reported) for a line that leaves the reels.
  bool readLine(int lineNumber) {
    lineCells_.clear();
    lineSymbols_.clear();
    const auto& positions = rules_.lines[static_cast<std::size_t>(lineNumber)].positions;
    for (std::size_t k = 0; k < positions.size(); ++k) {
      const int reel = static_cast<int>(k);
      // A line names a row of the whole column, hidden rows included.
      if (!hasCell(reel, positions[k])) {
        reportOnce("ERROR: Payline " + std::to_string(lineNumber + 1) + " crosses row " + std::to_string(positions[k]) +
                   " of reel " + std::to_string(k + 1) + ", which that reel does not have; the line is not paid.");
        return false;
      }
      lineCells_.push_back(Cell{reel, positions[k] - rules_.reelIndent});
      lineSymbols_.push_back(cell(reel, positions[k]));
    }
    return true;
  }

  void payLine(int lineNumber) {
    if (rules_.symbolSets.empty()) {
      report(std::string(SlotErrors::NO_SYMBOLSETS));
      return;
    }
    if (!readLine(lineNumber)) return;

    std::int64_t bestPay = 0;
    int bestRun = 0;
    int bestSet = 0;
    for (std::size_t i = 0; i < rules_.symbolSets.size(); ++i) {
      const SymbolSet& set = rules_.symbolSets[i];
      if (set.typeofSet == SetsType::scatter) continue;
      const SetPays* table = paysOf(static_cast<int>(i));
      if (!table) continue;

      int run = 0;
      while (static_cast<std::size_t>(run) < lineSymbols_.size()) {
        const int symbol = lineSymbols_[static_cast<std::size_t>(run)];
        if (!matchesOnLine(set, symbol, infoOf(symbol).isWild)) break;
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
      const std::int64_t pay = money::times(table->pays[static_cast<std::size_t>(run - 1)], out_.wager.betPerLine);
      if (pay > bestPay) {
        bestPay = pay;
        bestRun = run;
        bestSet = static_cast<int>(i);
      }
    }
    if (bestPay <= 0) return;

    SpinWin win;
    win.lineNumber = lineNumber;
    win.tablePay = win.paid = bestPay;
    win.matches = bestRun;
    win.setIndex = bestSet;
    win.setType = rules_.symbolSets[static_cast<std::size_t>(bestSet)].typeofSet;
    win.setName = nameOfSet(bestSet);
    win.readout = SpinWin::readoutOf(win.matches, win.setName, " ON LINE " + std::to_string(lineNumber + 1), win.paid);
    // The matched cells are the first bestRun cells of the line.
    win.cells.assign(lineCells_.begin(), lineCells_.begin() + bestRun);
    win.symbols.assign(lineSymbols_.begin(), lineSymbols_.begin() + bestRun);
    record(std::move(win));
  }

  void payScatters() {
    if (rules_.symbolSets.empty()) {
      report(std::string(SlotErrors::NO_SYMBOLSETS));
      return;
    }
    for (std::size_t i = 0; i < rules_.symbolSets.size(); ++i) {
      const SymbolSet& set = rules_.symbolSets[i];
      if (set.typeofSet != SetsType::scatter) continue;
      const SetPays* table = paysOf(static_cast<int>(i));
      if (!table) continue;

      std::vector<Cell> cells;
      std::vector<int> symbols;
      for (int reel = 0; reel < rules_.numberOfReels; ++reel) {
        for (int row = 0; row < visibleRows(); ++row) {
          // A reel whose set-up failed has no cells; they count nothing.
          const int at = row + rules_.reelIndent;
          if (hasCell(reel, at) && listed(set, cell(reel, at))) {
            cells.push_back(Cell{reel, row});
            symbols.push_back(cell(reel, at));
          }
        }
      }
      const int count = static_cast<int>(cells.size());
      if (count < kScatterThreshold) continue;
      if (table->pays.size() < cells.size()) {
        report(std::string(SlotErrors::CLAMP_SCATTER));
        return;
      }
      SpinWin win;
      win.lineNumber = -1;
      win.matches = count;
      win.tablePay = win.paid = money::times(table->pays[static_cast<std::size_t>(count - 1)], out_.wager.betPerLine);
      win.setType = set.typeofSet;
      win.setIndex = static_cast<int>(i);
      win.setName = nameOfSet(win.setIndex);
      win.readout = SpinWin::readoutOf(count, win.setName, " SCATTER", win.paid);
      win.cells = std::move(cells);
      win.symbols = std::move(symbols);
      record(std::move(win));
    }
  }

  void findLinkedSymbols() {
    if (rules_.symbolSets.empty()) {
      report(std::string(SlotErrors::NO_SYMBOLSETS));
      return;
    }
    // Carried from reel to reel on purpose: a stack's name is only set by its top piece.
    std::string current;
    for (int reel = 0; reel < rules_.numberOfReels; ++reel) {
      bool inStack = false;
      int stage = 0;
      for (int row = rules_.reelIndent; row < rules_.reelHeight - rules_.reelIndent; ++row) {
        if (!hasCell(reel, row)) continue;
        const SlotSymbolInfo& piece = infoOf(cell(reel, row));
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
              out_.linked.push_back(LinkedLanding{reel, piece.linkName});
            } else {
              stage = 0;
            }
            inStack = false;
            break;
        }
      }
    }
  }

  const SlotConfig& rules_;
  const Columns& columns_;
  const OutcomeFeatures* features_;
  SpinOutcome out_;
  std::vector<std::string> reported_;
  std::vector<Cell> lineCells_;
  std::vector<int> lineSymbols_;
};

SpinOutcome SpinEvaluator::evaluate(const Columns& columns, const Wager& wager, const OutcomeFeatures* features) const {
  return Pass(rules_, columns, wager, features).run();
}

Columns SpinEvaluator::columnsOf(const Grid& grid) const {
  Columns columns;
  for (const auto& rows : grid) {
    std::vector<int>& column = columns.emplace_back(static_cast<std::size_t>(std::max(rules_.reelHeight, 0)), -1);
    for (std::size_t r = 0; r < rows.size() && r + static_cast<std::size_t>(rules_.reelIndent) < column.size(); ++r) {
      column[r + static_cast<std::size_t>(rules_.reelIndent)] = rows[r];
    }
  }
  return columns;
}

Grid windowOf(const Columns& columns, int reelIndent, int visibleRows) {
  Grid grid;
  for (const auto& column : columns) {
    std::vector<int>& rows = grid.emplace_back();
    for (int r = 0; r < visibleRows; ++r) {
      const auto at = static_cast<std::size_t>(r + reelIndent);
      rows.push_back(at < column.size() ? column[at] : -1);
    }
  }
  return grid;
}

}  // namespace slots
