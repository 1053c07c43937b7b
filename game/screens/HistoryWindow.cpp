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
    for (std::size_t i = 0; i < game.bonusPicks.size(); ++i) out += (i ? " + " : "") + formatN0(game.bonusPicks[i]);
    out += " = " + formatN0(game.bonusWin);
  }
  if (game.adPrize > 0) out += (out.empty() ? "" : "\n") + std::string("Video prize: ") + formatN0(game.adPrize);
  return out;
}

}  // namespace

void HistoryWindow::onEnable() {
  games_.clear();
  if (services().prefs) games_ = slots::GameRecordBook(*services().prefs).newest(kGamesShown);
  std::reverse(games_.begin(), games_.end());
  game_ = 0;
  spin_ = 0;
  show();
}

void HistoryWindow::click() {
  auto* audio = gameObject().getComponent<platform::AudioSource>();
  if (audio && SOUND_Click) audio->playOneShot(SOUND_Click, 1.0f);
}

void HistoryWindow::CLICK_HistoryNewer() {
  click();
  if (game_ == 0) return;
  --game_;
  spin_ = 0;
  show();
}

void HistoryWindow::CLICK_HistoryOlder() {
  click();
  if (game_ + 1 >= games_.size()) return;
  ++game_;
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
  if (games_.empty() || spin_ + 1 >= games_[game_].spins.size()) return;
  ++spin_;
  show();
}

void HistoryWindow::CLICK_HistoryClose() {
  click();
  gameObject().setActive(false);
}

void HistoryWindow::show() {
  if (EmptyText) EmptyText->gameObject().setActive(games_.empty());
  if (Page) Page->setActive(!games_.empty());
  if (games_.empty()) return;
  const slots::GameRecord& game = games_[game_];
  if (GameText) GameText->text = "Game " + std::to_string(game_ + 1) + " of " + std::to_string(games_.size());
  if (TimeText) TimeText->text = game.time + (game.complete ? "" : "  (in play)");
  if (BetText) {
    BetText->text = "Bet " + formatN0(game.betPerLine) + " x " + formatN0(game.linesPlayed) + " lines = " +
                    formatN0(game.totalBet());
  }
  if (BalanceText) {
    BalanceText->text = "Balance " + formatN0(game.balanceBefore) + " \u2192 " +
                        (game.complete ? formatN0(game.balanceAfter) : std::string("..."));
  }
  if (WonText) WonText->text = "Won in all: " + formatN0(game.totalWon());
  if (BonusText) BonusText->text = bonusText(game);
  showSpin(game);
}

void HistoryWindow::showSpin(const slots::GameRecord& game) {
  const slots::RecordedSpin* spin = spin_ < game.spins.size() ? &game.spins[spin_] : nullptr;
  if (SpinText) {
    SpinText->text = spin ? "Spin " + std::to_string(spin_ + 1) + " of " + std::to_string(game.spins.size()) +
                                (spin->free ? " (free)" : "")
                          : "No spin";
  }
  for (std::size_t reel = 0; reel < Cells.size(); ++reel) {
    for (std::size_t row = 0; row < Cells[reel].size(); ++row) {
      int symbol = -1;
      if (spin && reel < spin->grid.size() && row < spin->grid[reel].size()) symbol = spin->grid[reel][row];
      platform::Image* cell = Cells[reel][row];
      const bool drawn = symbol >= 0 && static_cast<std::size_t>(symbol) < SymbolArt.size() && SymbolArt[symbol];
      cell->gameObject().setActive(drawn);
      if (drawn) cell->sprite = SymbolArt[static_cast<std::size_t>(symbol)];
      if (reel < Marks.size() && row < Marks[reel].size()) Marks[reel][row]->setActive(false);
    }
  }
  std::string wins;
  if (spin) {
    std::size_t listed = 0;
    for (const slots::RecordedWin& win : spin->wins) {
      if (listed++ < kWinsListed) wins += (wins.empty() ? "" : "\n") + winLine(win);
      for (const auto& [reel, row] : win.cells) {
        if (reel >= 0 && row >= 0 && static_cast<std::size_t>(reel) < Marks.size() &&
            static_cast<std::size_t>(row) < Marks[static_cast<std::size_t>(reel)].size())
          Marks[static_cast<std::size_t>(reel)][static_cast<std::size_t>(row)]->setActive(true);
      }
    }
  }
  if (spin && spin->wins.size() > kWinsListed)
    wins += "\n+ " + std::to_string(spin->wins.size() - kWinsListed) + " more, " + formatN0(spin->won()) + " in all";
  if (WinsText) WinsText->text = wins.empty() ? "No win" : wins;
}

}  // namespace velmora
