/*
 * Renders one whole-game return twice: as aligned text lines, and as a JSON object that keeps its
 * keys in the order they are added. Nothing is estimated here; the figures come from the return,
 * while the rules supply the wording and the symbol count behind each jackpot meter. Both forms
 * test the problem text first and, when it is set, give that in place of the figures. The text
 * rounds the percentages to four decimals, the JSON passes them on unrounded.
 */
#include "tools/WholeGameReport.h"

#include <fmt/format.h>

namespace slotsim {

namespace {

using Json = nlohmann::ordered_json;

// "5 symbols 1.29e-05, 6 symbols 4.3e-07": each meter's hits a spin, by the symbols that hit it.
std::string meterHits(const slots::WholeGameReturn& w, const slots::FeatureRules& rules) {
  // The meter at index m belongs to firstCount + m symbols, so with a firstCount of 5 index 1 is
  // labelled 6. The comma goes before every entry but the first, and no meters give an empty text.
  std::string text;
  for (std::size_t m = 0; m < w.perSpin.jackpotHits.size(); ++m) {
    text += fmt::format("{}{} symbols {:.4g}", m == 0 ? "" : ", ", rules.jackpots.firstCount + static_cast<int>(m),
                        w.perSpin.jackpotHits[m]);
  }
  return text;
}

}  // namespace

void printWholeGame(std::ostream& out, const slots::WholeGameReturn& w, const slots::FeatureRules& rules) {
  if (!w.problem.empty()) {
    out << "whole game          not worked out: " << w.problem << '\n';
    return;
  }
  // A calculated return takes precedence over a sampled one: a maxError of 0.002 reads "off by at
  // most 0.002 points" and 0 reads "exact". Without a calculation the interval is quoted, and this
  // default stands only if there is none.
  std::string how = "too few spins for an interval";
  if (w.calculated) {
    how = w.maxError > 0.0 ? fmt::format("off by at most {:.4g} points", w.maxError) : "exact";
  } else if (w.ci95) {
    how = fmt::format("95% confidence interval {:.4f}% .. {:.4f}%", w.ci95->first, w.ci95->second);
  }
  out << fmt::format("whole game          {:.4f}%  ({}; per paid spin, with all it brings)\n", w.total, how);
  out << fmt::format("  base game         {:.4f}%  (the return above: the paid spin's lines and scatters)\n", w.baseGame);
  const std::string none = "(the machine has none)";
  // spinsPerPaidSpin includes the paid spin itself, hence the minus one: 1.25 is reported as 0.25
  // free spins. A feature with an empty set keeps its line and percentage, and only the remark
  // changes.
  out << fmt::format("  free spins        {:.4f}%  {}\n", w.freeSpins,
                     rules.freeSpins.set.empty()
                         ? none
                         : fmt::format("({:.6g} free spins a paid spin, at its bet, free spins won in free spins too)",
                                       w.spinsPerPaidSpin - 1.0));
  out << fmt::format("  bonus game        {:.4f}%  {}\n", w.bonusGame,
                     rules.bonusGame.set.empty()
                         ? none
                         : fmt::format("({:.6g} of spins start it; {} bets per line on average)", w.perSpin.bonusGames,
                                       rules.bonusGame.meanPayPerLineBet));
  out << fmt::format("  jackpots          {:.4f}%  {}\n", w.jackpots,
                     rules.jackpots.set.empty() ? none : "(at the restart values; hits a spin: " + meterHits(w, rules) + ")");
  out << fmt::format("  meters' growth    {:.4f}%  {}\n", w.meters,
                     rules.jackpots.set.empty() ? none
                                                : "(the share of every paid bet the meters are fed, all paid out in the long run)");
  if (w.ci95) {
    out << "                    the interval counts a paid spin with the free spins it brings; the bonus game and "
           "the jackpots at their means\n";
  }
  for (const std::string& note : w.notes) out << "note                " << note << '\n';
}

Json wholeGameJson(const slots::WholeGameReturn& w, const slots::FeatureRules& rules) {
  // A null return marks the failure; a reader must test for it before looking up other keys, since
  // none but the problem is present.
  if (!w.problem.empty()) return Json{{"return", nullptr}, {"problem", w.problem}};
  Json meters = Json::array();
  for (std::size_t m = 0; m < w.perSpin.jackpotHits.size(); ++m) {
    meters.push_back({{"symbols", rules.jackpots.firstCount + static_cast<int>(m)}, {"hitsPerSpin", w.perSpin.jackpotHits[m]}});
  }
  Json j{{"return", w.total}};
  // Exactly one of maxError and returnCI95 is written, which tells a reader whether the return was
  // calculated or sampled.
  if (w.calculated) {
    j["maxError"] = w.maxError;
  } else {
    // Two doubles in braces make a JSON array of low and high. The null uses parentheses because
    // braces would wrap it in an array.
    j["returnCI95"] = w.ci95 ? Json{w.ci95->first, w.ci95->second} : Json(nullptr);
  }
  j["baseGame"] = w.baseGame;
  j["freeSpins"] = w.freeSpins;
  j["bonusGame"] = w.bonusGame;
  j["jackpots"] = w.jackpots;
  j["metersGrowth"] = w.meters;
  j["freeSpinsPerPaidSpin"] = w.spinsPerPaidSpin - 1.0;
  j["freeSpinsPerSpin"] = w.perSpin.freeSpins;
  j["bonusGamesPerSpin"] = w.perSpin.bonusGames;
  // The list was created as an array, so a machine without meters gives [] here and not null.
  j["jackpotHits"] = std::move(meters);
  j["notes"] = w.notes;
  return j;
}

}  // namespace slotsim
