/*
 * Checks a machine definition for values that can be read but not played, and gives messages that
 * carry the path of the field. checkMachineFile() loads a file, keeps the loader's errors and runs
 * the same checks on whatever was read, partial or whole. The checks look at the definition
 * without changing it, and a problem found by one does not stop the next. So each has to cope with
 * values another has already reported, such as a negative reel count or a missing pay table.
 */
#include "engine/machinefile/MachineValidation.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <set>
#include <string>

#include <fmt/format.h>

#include "engine/credits/Money.h"

namespace slots {

namespace {

// "1, 2 and 3"; a long list names its first few and counts the rest, so that a machine of
// millions of reels still gets a message one can read.
std::string list(const std::vector<int>& numbers) {
  constexpr std::size_t kNamed = 10;
  // One number over the limit is still named, so "and 1 more" never appears: 11 numbers are listed
  // in full, 12 give the first ten "and 2 more".
  const std::size_t named = numbers.size() > kNamed + 1 ? kNamed : numbers.size();
  std::string out;
  for (std::size_t i = 0; i < named; ++i) {
    if (i > 0) out += (i + 1 == numbers.size()) ? " and " : ", ";
    out += std::to_string(numbers[i]);
  }
  if (named < numbers.size()) out += fmt::format(" and {} more", numbers.size() - named);
  return out;
}

// One run over one definition. The checks report through problem(), and the order of the calls in
// run() is the order of the messages.
class Validator {
 public:
  explicit Validator(const MachineDefinition& m) : machine_(m), slot_(m.slot) {}

  // Hands the collected messages away by move, so a Validator is good for a single run.
  std::vector<std::string> run() {
    checkGeometry();
    checkSymbols();
    checkWeights();
    checkLinks();
    checkLines();
    checkSets();
    checkBets();
    checkLargestWin();
    checkFeatures();
    checkReturnFigures();
    return std::move(problems_);
  }

 private:
  void problem(const std::string& path, const std::string& message) { problems_.push_back(path + ": " + message); }

  // The indent is hidden at both ends: reelHeight 5 with reelIndent 1 shows 3 rows. A bad
  // definition can make the result 0 or negative, so callers test or clamp it.
  int visibleRows() const { return slot_.reelHeight - 2 * slot_.reelIndent; }
  // symbolFrequencies decides how many symbols there are; symbolPrefabs and symbolInfo may be
  // longer or shorter.
  int symbolCount() const { return static_cast<int>(slot_.symbolFrequencies.size()); }

  // Takes an index of any value, so it also serves to test a link read from the file. A null entry
  // counts as no template.
  bool hasTemplate(int symbol) const {
    return symbol >= 0 && symbol < static_cast<int>(slot_.symbolPrefabs.size()) && slot_.symbolPrefabs[symbol];
  }

  // The reels fill symbolInfo with defaults where it is short.
  SlotSymbolInfo info(int symbol) const {
    return symbol < static_cast<int>(slot_.symbolInfo.size()) ? slot_.symbolInfo[symbol] : SlotSymbolInfo{};
  }

  // The weight a reel gives the symbol; nullopt when its per-reel weight is missing.
  std::optional<int> weight(int symbol, int reel) const {
    // Without perReelFrequency one weight serves every reel. With it the row is the symbol and the
    // column the reel: reelFrequencies[2].freq[0] is symbol 2 on the first reel. The symbol must
    // lie in 0 .. symbolCount() - 1, as symbolFrequencies is indexed unchecked.
    if (!info(symbol).perReelFrequency) return slot_.symbolFrequencies[symbol];
    if (symbol >= static_cast<int>(slot_.reelFrequencies.size())) return std::nullopt;
    const auto& freq = slot_.reelFrequencies[symbol].freq;
    if (reel >= static_cast<int>(freq.size())) return std::nullopt;
    return freq[reel];
  }

  void checkGeometry() {
    if (slot_.numberOfReels < 1) {
      problem("/Slot/numberOfReels", "a machine needs at least 1 reel, found " + std::to_string(slot_.numberOfReels));
    }
    if (slot_.reelIndent < 1) {
      problem("/Slot/reelIndent", "must be at least 1: new symbols enter a reel through its hidden top row, found " +
                                      std::to_string(slot_.reelIndent));
    } else if (visibleRows() < 1) {
      problem("/Slot/reelIndent", std::to_string(slot_.reelIndent) + " hidden rows at the top and at the bottom leave no " +
                                      "visible row on a reel of reelHeight " + std::to_string(slot_.reelHeight));
    }
    // Written as a negation so that a NaN, for which > is false, is refused as well. The else
    // branch may then divide by the speed.
    if (!(slot_.spinningSpeed > 0.0f)) {
      problem("/Slot/spinningSpeed", fmt::format("must be greater than 0 seconds per symbol step, found {}",
                                                 slot_.spinningSpeed));
    } else {
      checkSpinSteps();
    }
  }

  // Reel r spins spinTime + spinTimeIncPerReel x r - 1 seconds in steps of spinningSpeed. Less than
  // one step gives a count that never runs down to 0: the reel spins until it is snapped, and a
  // game without a snap control never gets its spin back.
  void checkSpinSteps() {
    std::vector<int> endless;
    for (int reel = 1; reel <= slot_.numberOfReels; ++reel) {
      // With spinTime 0.5, spinTimeIncPerReel 0.5 and spinningSpeed 0.1, reel 1 has 0.5 + 0.5 - 1
      // = 0 seconds and is listed; reel 2 has 0.5 seconds, about 5 steps, and passes. Reels count
      // from 1 here.
      const float seconds = slot_.spinTime + slot_.spinTimeIncPerReel * static_cast<float>(reel) - 1.0f;
      if (!(seconds / slot_.spinningSpeed >= 1.0f)) endless.push_back(reel);
    }
    if (endless.empty()) return;
    problem("/Slot/spinTime",
            fmt::format("reel{} {} would spin until snapped: spinTime + spinTimeIncPerReel x reel - 1 ({} + {} x reel - 1 "
                        "seconds) must be at least one step of spinningSpeed ({} seconds)",
                        endless.size() > 1 ? "s" : "", list(endless), slot_.spinTime, slot_.spinTimeIncPerReel,
                        slot_.spinningSpeed));
  }

  void checkSymbols() {
    if (slot_.symbolPrefabs.empty() || slot_.symbolFrequencies.empty()) {
      problem(slot_.symbolPrefabs.empty() ? "/Slot/symbolPrefabs" : "/Slot/symbolFrequencies",
              "the machine has no symbols: symbolPrefabs and symbolFrequencies need an entry per symbol");
    }
    for (int i = 0; i < symbolCount(); ++i) {
      if (!hasTemplate(i)) {
        problem("/Slot/symbolPrefabs/" + std::to_string(i),
                "symbol " + std::to_string(i) + " has a weight in symbolFrequencies but no template");
      }
    }
  }

  void checkWeights() {
    // Reels are gathered into lists and reported after the loop, one message per kind of trouble.
    // The lists hold reel numbers from 1, while the paths count from 0.
    std::vector<int> empty, undrawable, overweight;
    // A set, since a symbol short of weights can be met again on each further reel but is reported
    // once.
    std::set<int> missingPerReel;
    for (int i = 0; i < symbolCount(); ++i) {
      if (slot_.symbolFrequencies[i] < 0) {
        problem("/Slot/symbolFrequencies/" + std::to_string(i),
                "a weight cannot be negative, found " + std::to_string(slot_.symbolFrequencies[i]));
      }
    }
    for (int reel = 0; reel < slot_.numberOfReels; ++reel) {
      // Wider than int, so that adding up int weights does not overflow before the comparison with
      // maxReelWeight.
      long long total = 0;
      bool drawable = false;
      for (int i = 0; i < symbolCount(); ++i) {
        if (!hasTemplate(i)) continue;  // reported above; the reels skip it
        const auto w = weight(i, reel);
        if (!w) {
          missingPerReel.insert(i);
          continue;
        }
        // Only per-reel weights are tested here. A negative shared weight was reported once above
        // and would otherwise be repeated for each reel.
        if (info(i).perReelFrequency && *w < 0) {
          problem("/Slot/reelFrequencies/" + std::to_string(i) + "/freq/" + std::to_string(reel),
                  "a weight cannot be negative, found " + std::to_string(*w));
        }
        total += *w;
        const SlotSymbolInfo si = info(i);
        // One symbol is enough to make the reel drawable: positive weight, active, and either not
        // linked or the bottom part of its link. Two symbols of weight 5, one inactive and one a
        // linked top, give a total of 10 and still nothing to draw.
        drawable = drawable || (*w > 0 && si.active && (!si.linked || si.linkPosition == LinkPosition::Bottom));
      }
      // The order puts a reel in one list at most: drawable is consulted only when the total is in
      // range.
      if (total > maxReelWeight) {
        overweight.push_back(reel + 1);
      } else if (total <= 0) {
        empty.push_back(reel + 1);
      } else if (!drawable) {
        undrawable.push_back(reel + 1);
      }
    }
    for (int i : missingPerReel) {
      const std::size_t have = i < static_cast<int>(slot_.reelFrequencies.size()) ? slot_.reelFrequencies[i].freq.size() : 0;
      problem("/Slot/reelFrequencies/" + std::to_string(i),
              "symbol " + std::to_string(i) + " takes its weights per reel (perReelFrequency) but has " +
                  std::to_string(have) + " of the " + std::to_string(slot_.numberOfReels) + " weights needed");
    }
    if (!empty.empty() && symbolCount() > 0) {
      problem("/Slot/symbolFrequencies", "the total symbol weight is 0 on reel" + std::string(empty.size() > 1 ? "s " : " ") +
                                             list(empty) + ", so no symbol can ever be drawn there");
    }
    if (!overweight.empty()) {
      problem("/Slot/symbolFrequencies",
              fmt::format("the symbol weights on reel{} {} add up to more than a draw can cover ({}): lower them",
                          overweight.size() > 1 ? "s" : "", list(overweight), maxReelWeight));
    }
    if (!undrawable.empty()) {
      problem("/Slot/symbolInfo", "no symbol can be drawn at random on reel" +
                                      std::string(undrawable.size() > 1 ? "s " : " ") + list(undrawable) +
                                      ": every symbol with weight there is inactive or an upper part of a linked symbol");
    }
  }

  void checkLinks() {
    for (int i = 0; i < static_cast<int>(slot_.symbolInfo.size()); ++i) {
      const SlotSymbolInfo& si = slot_.symbolInfo[i];
      // A top part has nothing above it to name, so its link is not looked at.
      if (!si.linked || si.linkPosition == LinkPosition::Top) continue;
      // Index 0 is not accepted as a link, even when symbol 0 has a template; hasTemplate() covers
      // the upper bound.
      if (si.link >= 1 && hasTemplate(si.link)) continue;
      problem("/Slot/symbolInfo/" + std::to_string(i) + "/link",
              "symbol " + std::to_string(i) + " is the " + std::string(enumName(si.linkPosition)) +
                  " part of a linked symbol, so the cell above it must be its link, but link " + std::to_string(si.link) +
                  " names no symbol (it must be 1 or more and have a template)");
    }
  }

  void checkLines() {
    if (slot_.lines.empty()) {
      problem("/Slot/lines", "the machine has no paylines");
      return;
    }
    for (std::size_t l = 0; l < slot_.lines.size(); ++l) {
      const auto& positions = slot_.lines[l].positions;
      const std::string path = "/Slot/lines/" + std::to_string(l) + "/positions";
      const std::string line = "payline " + std::to_string(l + 1);
      if (positions.empty()) problem(path, line + " has no positions");
      // Compared as int, because numberOfReels may be negative here and would turn huge as an
      // unsigned number. A line shorter than the machine is accepted.
      if (static_cast<int>(positions.size()) > slot_.numberOfReels) {
        problem(path, line + " crosses " + std::to_string(positions.size()) + " reels but the machine has " +
                          std::to_string(slot_.numberOfReels));
      }
      for (std::size_t k = 0; k < positions.size(); ++k) {
        // k is the reel and the value its row, counted over the whole reel with its hidden rows:
        // with reelHeight 5, rows 0 to 4 pass and 5 is reported.
        if (positions[k] < 0 || positions[k] >= slot_.reelHeight) {
          problem(path + "/" + std::to_string(k), line + " has row " + std::to_string(positions[k]) + " on reel " +
                                                      std::to_string(k + 1) + ", outside the reel's rows 0 to " +
                                                      std::to_string(slot_.reelHeight - 1));
        }
      }
    }
  }

  std::string setLabel(std::size_t s) const {
    std::string label = "set " + std::to_string(s);
    if (s < slot_.symbolSetNames.size()) label += " (" + slot_.symbolSetNames[s] + ")";
    return label;
  }

  // The most cells of the set's symbols that can stand in the visible window at once, given the
  // per-reel and total limits; unlimited symbols can fill every visible cell.
  long long maxVisible(const SymbolSet& set) const {
    // Negative counts, already reported by checkGeometry(), become 0 so that the products below
    // cannot go negative.
    const long long rows = std::max(visibleRows(), 0);
    const long long reels = std::max(slot_.numberOfReels, 0);
    // A set, so that a symbol listed twice is counted once.
    const std::set<int> members(set.symbols.begin(), set.symbols.end());
    long long perReel = 0, total = 0;
    for (int s : members) {
      if (s < 0 || s >= symbolCount() || !hasTemplate(s)) continue;  // never on a reel
      const SlotSymbolInfo si = info(s);
      // A limit below 1 means none. The total limit is applied only beside a per-reel limit.
      const long long onOneReel = si.clampPerReel >= 1 ? std::min<long long>(si.clampPerReel, rows) : rows;
      long long onAll = onOneReel * reels;
      if (si.clampPerReel >= 1 && si.clampTotal >= 1) onAll = std::min<long long>(onAll, si.clampTotal);
      perReel += onOneReel;
      total += onAll;
    }
    // Bounded by the symbols' own limits and by the cells there are. On 5 reels of 3 visible rows,
    // two symbols with clampPerReel 1 and clampTotal 4 give min(4 + 4, min(1 + 1, 3) x 5) = 8; two
    // unlimited ones give min(30, 15) = 15.
    return std::min(total, std::min(perReel, rows) * reels);
  }

  void checkSets() {
    const auto& sets = slot_.symbolSets;
    if (sets.empty()) {
      problem("/Slot/symbolSets", "the machine has no symbol sets, so it can never pay");
      return;
    }
    if (slot_.setPays.size() < sets.size()) {
      problem("/Slot/setPays", std::to_string(slot_.setPays.size()) + " pay tables for " + std::to_string(sets.size()) +
                                   " symbol sets: every set needs one");
    }
    if (slot_.symbolSetNames.size() < sets.size()) {
      problem("/Slot/symbolSetNames", std::to_string(slot_.symbolSetNames.size()) + " names for " +
                                          std::to_string(sets.size()) + " symbol sets: every set needs one");
    }
    std::size_t longestLine = 0;
    for (const auto& line : slot_.lines) longestLine = std::max(longestLine, line.positions.size());
    // Bounded by both lists, as a missing pay table was only reported above and would be read past
    // its end here.
    for (std::size_t s = 0; s < sets.size() && s < slot_.setPays.size(); ++s) {
      const auto& pays = slot_.setPays[s].pays;
      const std::string path = "/Slot/setPays/" + std::to_string(s) + "/pays";
      for (std::size_t k = 0; k < pays.size(); ++k) {
        if (pays[k] < 0) problem(path + "/" + std::to_string(k), "a pay cannot be negative, found " + std::to_string(pays[k]));
      }
      if (sets[s].typeofSet == SetsType::normal) {
        // The longest line decides for the whole machine: with lines of 3 and 5 reels, a normal
        // set needs 5 pays. A set without symbols is exempt.
        if (!sets[s].symbols.empty() && pays.size() < longestLine) {
          problem(path, "normal " + setLabel(s) + " has " + std::to_string(pays.size()) +
                            " pays but the longest payline crosses " + std::to_string(longestLine) +
                            " reels: it needs a pay for every run length up to that");
        }
        continue;
      }
      const long long most = maxVisible(sets[s]);
      // A set that can show at most 2 cells passes with a table of any length. Without limits, 3
      // visible rows on 5 reels need 15 pays.
      if (most >= 3 && most > static_cast<long long>(pays.size())) {
        problem(path, "scatter " + setLabel(s) + " has " + std::to_string(pays.size()) + " pays but up to " +
                          std::to_string(most) + " of its symbols can be visible at once: clamp its symbols " +
                          "(clampPerReel, clampTotal) or give a pay for every count up to that");
      }
    }
  }

  void checkBets() {
    const auto& bets = slot_.betsPerLine;
    // An empty list is given one allowed bet of 1 when the machine is made.
    const int count = bets.empty() ? 1 : static_cast<int>(bets.size());
    if (!bets.empty() && std::none_of(bets.begin(), bets.end(), [](const BetOption& b) { return b.canBet; })) {
      problem("/Slot/betsPerLine", "no entry is allowed (canBet), so the player has no bet to choose");
    }
    // Against an empty bet list only index 0 passes, matching the one bet that will be added.
    auto checkIndex = [&](const char* path, int index) {
      if (index < 0 || index >= count) {
        problem(path, "index " + std::to_string(index) + " is outside betsPerLine, which has " + std::to_string(count) +
                          (count == 1 ? " entry" : " entries"));
      }
    };
    for (std::size_t i = 0; i < bets.size(); ++i) {
      if (bets[i].value < 0) {
        problem("/Slot/betsPerLine/" + std::to_string(i) + "/value",
                "a bet cannot be negative, found " + std::to_string(bets[i].value));
      }
    }
    checkIndex("/SlotCredits/betPerLineDefaultIndex", machine_.credits.betPerLineDefaultIndex);
    checkIndex("/SlotCredits/betPerLineIndex", machine_.credits.betPerLineIndex);
    const int lines = static_cast<int>(slot_.lines.size());
    const int played = machine_.credits.linesPlayed;
    // With no paylines there is no range to test against; checkLines() reports that case.
    if (lines > 0 && (played < 1 || played > lines)) {
      problem("/SlotCredits/linesPlayed", "must be between 1 and the number of paylines (" + std::to_string(lines) +
                                              "), found " + std::to_string(played));
    }
  }

  // The most one spin can pay: every payline at its set's best pay and every scatter set at its
  // best count, at the highest bet. A balance (an int) must be able to take that win.
  void checkLargestWin() {
    // Starts at 1 for an empty list, the bet such a machine is given. Entries with canBet off
    // count as well, so the result is an upper bound.
    std::int64_t bet = slot_.betsPerLine.empty() ? 1 : 0;
    for (const BetOption& b : slot_.betsPerLine) bet = std::max<std::int64_t>(bet, b.value);
    std::int64_t bestLinePay = 0, scatterPays = 0;
    for (std::size_t s = 0; s < slot_.symbolSets.size() && s < slot_.setPays.size(); ++s) {
      const auto& pays = slot_.setPays[s].pays;
      // On an empty table max_element returns the end iterator, which must not be dereferenced.
      const std::int64_t best = pays.empty() ? 0 : *std::max_element(pays.begin(), pays.end());
      if (slot_.symbolSets[s].typeofSet == SetsType::normal) {
        // Normal sets keep the maximum and scatter sets are summed: normal bests of 500 and 200
        // with scatter bests of 50 and 20 give 500 and 70.
        bestLinePay = std::max(bestLinePay, best);
      } else {
        scatterPays = money::add(scatterPays, std::max<std::int64_t>(best, 0));
      }
    }
    const auto lines = static_cast<std::int64_t>(slot_.lines.size());
    const std::int64_t perBet = money::add(money::times(lines, bestLinePay), scatterPays);
    const std::int64_t largest = money::times(perBet, bet);
    // For example, 20 lines x 10000 without scatters is 200000; at a bet of 20000 that makes
    // 4000000000, above the int limit of 2147483647, while at a bet of 10000 it is 2000000000 and
    // passes.
    if (largest <= std::numeric_limits<int>::max()) return;
    problem("/Slot/setPays",
            fmt::format("the largest win of one spin ({} paylines x {} + scatters {}, at the bet of {}: {}) is more than "
                        "a balance can hold ({}): lower the pays or the bets",
                        lines, bestLinePay, scatterPays, bet, largest, std::numeric_limits<int>::max()));
  }

  // A rule names a set the machine has (or none); its numbers make sense.
  void checkFeatureSet(const std::string& path, const std::string& set) {
    if (set.empty()) return;
    const auto& names = slot_.symbolSetNames;
    if (std::find(names.begin(), names.end(), set) == names.end()) {
      problem(path, "names the set \"" + set + "\", which symbolSetNames does not hold");
    }
  }

  void checkFeatures() {
    const FeatureRules& f = machine_.features;
    checkFeatureSet("/FreeSpins/set", f.freeSpins.set);
    for (std::size_t i = 0; i < f.freeSpins.byCount.size(); ++i) {
      if (f.freeSpins.byCount[i] < 0) {
        problem("/FreeSpins/byCount/" + std::to_string(i), fmt::format("cannot award fewer than 0 free spins, found {}", f.freeSpins.byCount[i]));
      }
    }
    checkFeatureSet("/BonusGame/set", f.bonusGame.set);
    // The count matters only when a set is named; a rule that is not in use may keep any count.
    if (!f.bonusGame.set.empty() && f.bonusGame.count < 1) {
      problem("/BonusGame/count", fmt::format("the symbols that start the bonus game must be 1 or more, found {}", f.bonusGame.count));
    }
    if (!(f.bonusGame.meanPayPerLineBet >= 0.0f)) {
      problem("/BonusGame/meanPayPerLineBet", fmt::format("cannot be negative, found {}", f.bonusGame.meanPayPerLineBet));
    }
    const FeatureRules::Jackpots& j = f.jackpots;
    checkFeatureSet("/Jackpots/set", j.set);
    if (!j.set.empty() && j.firstCount < 1) {
      problem("/Jackpots/firstCount", fmt::format("the symbols that pay the first meter must be 1 or more, found {}", j.firstCount));
    }
    if (j.restartValues.size() > FeatureRules::maxMeters) {
      problem("/Jackpots/restartValues", fmt::format("gives {} meters: a machine has {} at most", j.restartValues.size(),
                                                     FeatureRules::maxMeters));
    }
    // One restart value and one share of the bet per meter; the shares together stay below the
    // whole bet (a machine cannot feed its meters more than it takes).
    if (j.contributionPercent.size() != j.restartValues.size()) {
      problem("/Jackpots/contributionPercent",
              fmt::format("gives {} shares for {} meters (restartValues): one per meter", j.contributionPercent.size(),
                          j.restartValues.size()));
    }
    for (std::size_t i = 0; i < j.restartValues.size(); ++i) {
      if (j.restartValues[i] < 0) {
        problem("/Jackpots/restartValues/" + std::to_string(i), fmt::format("a meter cannot restart below 0, found {}", j.restartValues[i]));
      }
    }
    for (std::size_t i = 0; i < j.contributionPercent.size(); ++i) {
      if (!(j.contributionPercent[i] >= 0.0f)) {
        problem("/Jackpots/contributionPercent/" + std::to_string(i),
                fmt::format("a share cannot be negative, found {}", j.contributionPercent[i]));
      }
    }
    // A total of exactly 100 is refused too.
    if (f.contributionPercentTotal() >= 100.0) {
      problem("/Jackpots/contributionPercent",
              fmt::format("the shares add up to {}% of every bet: they must stay below 100%", f.contributionPercentTotal()));
    }
  }

  // The figures the help shows: shares of the stake in percent, whose parts make the whole (to
  // the rounding of each), and a kept-cells symbol the machine has.
  void checkReturnFigures() {
    // Absent figures are fine. Present ones are checked as a whole, so a figure left out of the
    // file is judged by its default.
    if (!machine_.returnFigures) return;
    const ReturnFigures& f = *machine_.returnFigures;
    const std::pair<const char*, double> shares[] = {{"wholeGame", f.wholeGame}, {"baseGame", f.baseGame},
                                                     {"freeSpins", f.freeSpins}, {"bonusGame", f.bonusGame},
                                                     {"jackpots", f.jackpots}};
    for (const auto& [name, value] : shares) {
      if (!(value >= 0.0)) problem(std::string("/Return/") + name, fmt::format("a share cannot be negative, found {}", value));
    }
    const double parts = f.baseGame + f.freeSpins + f.bonusGame + f.jackpots;
    // Allows 0.02 either way: parts adding up to 95.55 for a whole of 95.56 pass, parts of 95.50
    // do not. The negation also catches a NaN.
    if (!(std::abs(parts - f.wholeGame) <= 0.02)) {
      problem("/Return/wholeGame", fmt::format("the parts add up to {:.2f}%, not the whole game's {:.2f}%", parts, f.wholeGame));
    }
    const std::pair<const char*, double> chances[] = {{"/Return/hitFrequency", f.hitFrequency},
                                                      {"/Return/keptCells/afterShown", f.keptCells.afterShown},
                                                      {"/Return/keptCells/afterNotShown", f.keptCells.afterNotShown}};
    for (const auto& [path, value] : chances) {
      if (!(value >= 0.0 && value <= 100.0)) problem(path, fmt::format("a chance in percent is between 0 and 100, found {}", value));
    }
    const std::string& symbol = f.keptCells.symbol;
    // Naming no symbol is fine. Null entries are stepped over before their name is read.
    const bool known = symbol.empty() || std::any_of(slot_.symbolPrefabs.begin(), slot_.symbolPrefabs.end(),
                                                     [&symbol](const platform::Prefab* p) { return p && p->name == symbol; });
    if (!known) problem("/Return/keptCells/symbol", "names the symbol \"" + symbol + "\", which symbolPrefabs does not hold");
  }

  // Both references point into the caller's definition, which has to outlive the Validator.
  const MachineDefinition& machine_;
  const SlotConfig& slot_;
  std::vector<std::string> problems_;
};

}  // namespace

std::vector<std::string> validateMachine(const MachineDefinition& machine) { return Validator(machine).run(); }

MachineFileCheck checkMachineFile(const std::filesystem::path& file, TemplateCatalogue& catalogue) {
  MachineFileCheck check{loadMachineFile(file, catalogue), {}};
  check.problems = check.loaded.errors;
  if (check.unreadable()) return check;
  // Past this point one of the two is set: machine when the file loaded, partial when its content
  // was invalid. Fields that failed to read hold defaults in partial, so a message below may speak
  // of a default rather than of the file's own value.
  const MachineDefinition& machine = check.loaded.machine ? *check.loaded.machine : *check.loaded.partial;
  // The file name goes in front here, which gives these messages the same start as the loader's
  // own.
  for (const std::string& p : validateMachine(machine)) check.problems.push_back(file.string() + ": " + p);
  return check;
}

}  // namespace slots
