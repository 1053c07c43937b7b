/*
 * Words the help's statements about the share of bets a machine pays back. The functions read the
 * machine definition and keep nothing between calls. What can be said depends on returnFigures:
 * with them the texts give numbers, without them figure falls back to the definition's own text,
 * atBet and parts come back empty, and explanation keeps to the general meaning.
 */
#include "game/screens/ReturnPageText.h"

#include <cctype>

#include <fmt/format.h>

#include "platform/services/NumberFormat.h"

namespace velmora {
namespace {

// The value is already in percent and is not scaled: 95.5 with 2 decimals gives "95.50%".
std::string percent(double value, int decimals) { return fmt::format("{:.{}f}%", value, decimals); }

// "free_spins": "Free Spins".
std::string displayName(const std::string& templateName) {
  std::string out;
  bool wordStart = true;
  for (const char c : templateName) {
    if (c == '_') {
      out += ' ';
      wordStart = true;
    } else {
      // toupper is undefined for negative values other than EOF, which a plain char may hold,
      // hence the cast to unsigned char.
      out += wordStart ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
      wordStart = false;
    }
  }
  return out;
}

}  // namespace

std::string ReturnPageText::figure(const slots::MachineDefinition& machine) {
  if (machine.returnFigures) return percent(machine.returnFigures->wholeGame, 2);
  // An empty text in the definition is reported as "not stated", so the caller always has
  // something to show.
  return machine.returnToPlayer.empty() ? "not stated" : machine.returnToPlayer;
}

std::string ReturnPageText::atBet(const slots::MachineDefinition& machine, int betPerLine) {
  if (!machine.returnFigures) return {};
  return "At your bet of " + platform::formatN0(betPerLine) + " a line, as at every bet";
}

std::string ReturnPageText::parts(const slots::MachineDefinition& machine) {
  if (!machine.returnFigures) return {};
  const slots::ReturnFigures& f = *machine.returnFigures;
  std::string text = "Line and scatter wins " + percent(f.baseGame, 2) + "   Free spins " + percent(f.freeSpins, 2) +
                     "\nPick-a-batter " + percent(f.bonusGame, 2) + "   Jackpots " + percent(f.jackpots, 2);
  // The check also guards the division below: a frequency of 25 gives "25.0%" and 100 / 25, "1 in
  // 4.0", while zero leaves the line out.
  if (f.hitFrequency > 0.0) {
    text += "\n" + percent(f.hitFrequency, 1) + " of spins pay something (1 in " + fmt::format("{:.1f}", 100.0 / f.hitFrequency) + ")";
  }
  return text;
}

std::string ReturnPageText::explanation(const slots::MachineDefinition& machine) {
  const std::string longRun = "Any one session can end well above or below it.";
  if (!machine.returnFigures) return "The share of all bets the game pays back over a very long run of play. " + longRun;
  const slots::ReturnFigures& f = *machine.returnFigures;
  std::string text =
      "The share of all bets the game pays back over a very long run of play. Every bet feeds the jackpots a share of "
      "itself and a jackpot pays its meter times the bet per line, so the figure is the same at every bet. " + longRun;
  // An empty symbol name means there is no kept-cell figure to quote, so the sentence on reels
  // keeping their symbols is left out.
  if (!f.keptCells.symbol.empty()) {
    text += " Each reel keeps the symbols it showed and fills in behind them, so a spin depends a little on the one "
            "before: a " + displayName(f.keptCells.symbol) + " symbol lands on a reel " + percent(f.keptCells.afterShown, 1) +
            " of the time right after it showed there, against " + percent(f.keptCells.afterNotShown, 1) +
            " after a spin without it.";
  }
  return text;
}

}  // namespace velmora
