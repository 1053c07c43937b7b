/*
 * Loads the latest game records when the window opens and renders one of them at a time into the
 * scene's labels, images and marks. Two indices hold the position: record_ picks the record and
 * spin_ the spin within it. The arrow handlers check the bounds, move an index and call show(),
 * which redraws the whole page from those indices. show() passes a game on to showGame and
 * showSpin, while a bonus is written directly and its spin part hidden.
 */
#include "game/screens/HistoryWindow.h"

#include <algorithm>

#include "engine/records/GameRecordBook.h"
#include "platform/services/NumberFormat.h"
#include "platform/services/Services.h"

namespace velmora {
namespace {

using platform::formatN0;

std::string winLine(const slots::RecordedWin& win) {
  const std::string what = std::to_string(win.matches) + " " + win.set;
  const std::string where = win.scatter ? "Scatter" : "Line " + std::to_string(win.line);
  return where + ": " + what + " pays " + formatN0(win.amount);
}

std::string bonusText(const slots::GameRecord& game) {
  std::string out;
  if (!game.bonusPicks.empty() || game.bonusWin > 0) {
    out = "Pick-a-Batter: ";
    // Picks of 200 and 300 with a win of 500 read "200 + 300 = 500" after the heading.
    for (std::size_t i = 0; i < game.bonusPicks.size(); ++i) out += (i ? " + " : "") + formatN0(game.bonusPicks[i]);
    out += " = " + formatN0(game.bonusWin);
  }
  // The line break goes in only when a bonus game's text stands before it, so a prize alone starts
  // on the first line.
  if (game.adPrize > 0) out += (out.empty() ? "" : "\n") + std::string("Video prize: ") + formatN0(game.adPrize);
  return out;
}

}  // namespace

void HistoryWindow::onEnable() {
  records_.clear();
  if (services().prefs) records_ = slots::GameRecordBook(*services().prefs).newest(kRecordsShown);
  // Index 0 must be the newest record, since the Newer handler counts record_ down and Older
  // counts it up.
  std::reverse(records_.begin(), records_.end());
  record_ = 0;
  spin_ = 0;
  show();
}

void HistoryWindow::click() {
  auto* audio = gameObject().getComponent<platform::AudioSource>();
  if (audio && SOUND_Click) audio->playOneShot(SOUND_Click, 1.0f);
}

void HistoryWindow::CLICK_HistoryNewer() {
  click();
  if (record_ == 0) return;
  --record_;
  // The record moved to may have fewer spins, so its page starts at the first one.
  spin_ = 0;
  show();
}

void HistoryWindow::CLICK_HistoryOlder() {
  click();
  // Written as an addition so that an empty list also stops here: 0 + 1 >= 0, where size() - 1
  // would wrap round.
  if (record_ + 1 >= records_.size()) return;
  ++record_;
  spin_ = 0;
  show();
}

void HistoryWindow::CLICK_HistorySpinBack() {
  click();
  if (spin_ == 0) return;
  --spin_;
  show();
}

void HistoryWindow::CLICK_HistorySpinOn() {
  click();
  // The empty check has to come first, because records_[record_] does not exist without records.
  if (records_.empty() || spin_ + 1 >= records_[record_].spins.size()) return;
  ++spin_;
  show();
}

void HistoryWindow::CLICK_HistoryClose() {
  click();
  gameObject().setActive(false);
}

void HistoryWindow::show() {
  if (EmptyText) EmptyText->gameObject().setActive(records_.empty());
  if (Page) Page->setActive(!records_.empty());
  // Nothing below may run without a record, as record_ is then 0 and indexes nothing.
  if (records_.empty()) return;
  const slots::GameRecord& record = records_[record_];
  const bool bonus = record.kind == slots::GameRecord::Kind::bonus;
  if (GameText) {
    GameText->text = std::string(bonus ? "Bonus " : "Game ") + std::to_string(record_ + 1) + " of " +
                     std::to_string(records_.size());
  }
  if (TimeText) TimeText->text = record.time + (record.complete ? "" : "  (in play)");
  if (BalanceText) {
    // A record still in play has its closing balance shown as dots, not as a figure.
    BalanceText->text = "Balance " + formatN0(record.balanceBefore) + " \u2192 " +
                        (record.complete ? formatN0(record.balanceAfter) : std::string("..."));
  }
  if (SpinPart) SpinPart->setActive(!bonus);
  if (!bonus) {
    showGame(record);
    return;
  }
  if (BetText) BetText->text = record.bonus.name + " +" + formatN0(record.bonus.amount);
  // The labels are shared by both kinds of page, so a game's figures would stay on the bonus page
  // if they were not cleared.
  if (WonText) WonText->text.clear();
  if (BonusText) BonusText->text.clear();
}

void HistoryWindow::showGame(const slots::GameRecord& game) {
  if (BetText) {
    BetText->text = "Bet " + formatN0(game.betPerLine) + " x " + formatN0(game.linesPlayed) + " lines = " +
                    formatN0(game.totalBet());
  }
  if (WonText) WonText->text = "Won in all: " + formatN0(game.totalWon());
  if (BonusText) BonusText->text = bonusText(game);
  showSpin(game);
}

void HistoryWindow::showSpin(const slots::GameRecord& game) {
  // A game without spins gives a null spin: the loops below then blank the grid and clear the
  // marks instead of leaving the last record's picture.
  const slots::RecordedSpin* spin = spin_ < game.spins.size() ? &game.spins[spin_] : nullptr;
  if (SpinText) {
    SpinText->text = spin ? "Spin " + std::to_string(spin_ + 1) + " of " + std::to_string(game.spins.size()) +
                                (spin->free ? " (free)" : "")
                          : "No spin";
  }
  for (std::size_t reel = 0; reel < Cells.size(); ++reel) {
    for (std::size_t row = 0; row < Cells[reel].size(); ++row) {
      // -1 stands for no symbol, and covers cells outside the recorded grid. Such a cell is
      // hidden, as is one whose symbol has no art.
      int symbol = -1;
      if (spin && reel < spin->grid.size() && row < spin->grid[reel].size()) symbol = spin->grid[reel][row];
      platform::Image* cell = Cells[reel][row];
      const bool drawn = symbol >= 0 && static_cast<std::size_t>(symbol) < SymbolArt.size() && SymbolArt[symbol];
      cell->gameObject().setActive(drawn);
      if (drawn) cell->sprite = SymbolArt[static_cast<std::size_t>(symbol)];
      // Marks of the spin shown before are cleared here, ahead of the pass over the wins that sets
      // the new ones.
      if (reel < Marks.size() && row < Marks[reel].size()) Marks[reel][row]->setActive(false);
    }
  }
  std::string wins;
  if (spin) {
    std::size_t listed = 0;
    for (const slots::RecordedWin& win : spin->wins) {
      // The limit applies to the text alone; the cells of an unlisted win are still marked.
      if (listed++ < kWinsListed) wins += (wins.empty() ? "" : "\n") + winLine(win);
      for (const auto& [reel, row] : win.cells) {
        if (reel >= 0 && row >= 0 && static_cast<std::size_t>(reel) < Marks.size() &&
            static_cast<std::size_t>(row) < Marks[static_cast<std::size_t>(reel)].size())
          Marks[static_cast<std::size_t>(reel)][static_cast<std::size_t>(row)]->setActive(true);
      }
    }
  }
  // With 8 wins, 6 are listed and the last line begins "+ 2 more"; the amount after it is the
  // spin's total, not that of the two left out.
  if (spin && spin->wins.size() > kWinsListed)
    wins += "\n+ " + std::to_string(spin->wins.size() - kWinsListed) + " more, " + formatN0(spin->won()) + " in all";
  if (WinsText) WinsText->text = wins.empty() ? "No win" : wins;
}

}  // namespace velmora
