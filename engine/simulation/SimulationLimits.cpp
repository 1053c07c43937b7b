/*
 * Tests a configuration and its run settings and turns whatever would stop the run into sentences.
 * One checker object serves one call: its checks share a problem list and carry on after a
 * failure, so a caller sees several faults at once. The early checks establish that lists are long
 * enough and indexes in range, and leave behind the bet and the longest payline. The later ones
 * work out the worst case a spin can produce and index those lists without testing again, so they
 * are skipped when the shape, weights, templates or links fail.
 */
#include "engine/simulation/SimulationLimits.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstdint>
#include <limits>
#include <set>

#include "engine/machinefile/MachineValidation.h"

namespace slots {

namespace {

// Stands for "no limit" where a number of cells is capped; a reel height or reel count is an int
// and lies far below it.
constexpr std::int64_t unlimited = std::numeric_limits<std::int64_t>::max() / 4;

class Checker {
 public:
  Checker(const SlotConfig& c, const SimulationSettings& s) : c_(c), s_(s) {}

  // The order matters: checkBet and checkLines set bet_ and longestLine_, and findPlaceable fills
  // forced_, before the checks that read them. Each result is kept in a variable first, so one
  // failure does not keep the next check from reporting.
  std::vector<std::string> run() {
    checkRun();
    const bool shape = checkShape();
    checkBet();
    const bool lines = checkLines();
    const bool weights = checkWeights();
    const bool game = s_.rules == SimulationRules::game;
    // Templates and links matter only under the game rules; for the reference rules both count as
    // passed.
    const bool templates = !game || checkTemplates();
    const bool links = !game || checkLinks();
    if (shape && weights && templates && links) {
      findPlaceable();
      checkCapacity();
      // checkSetTables stands before lines in the condition so that its problems are reported even
      // when the paylines are wrong.
      if (checkSetTables() && lines) {
        checkPayTableLengths();
        checkRunTotals();
      }
    }
    // A member is not moved out of implicitly, hence the explicit move; it empties the list, so
    // run() is good for one call.
    return std::move(problems_);
  }

 private:
  void problem(std::string text) { problems_.push_back(std::move(text)); }

  int symbols() const { return static_cast<int>(c_.symbolFrequencies.size()); }
  int height() const { return c_.reelHeight; }
  // The indent is hidden at both ends of the reel: height 5 with indent 1 leaves 3 visible rows,
  // and a large indent leaves 0 rather than a negative count.
  int visibleRows() const { return std::max(0, c_.reelHeight - 2 * c_.reelIndent); }

  // A missing record is a default one: the draw appends those.
  SlotSymbolInfo info(int s) const {
    return s < static_cast<int>(c_.symbolInfo.size()) ? c_.symbolInfo[s] : SlotSymbolInfo{};
  }
  // Such a part gets no draw of its own, whatever its weight; it can only appear by being forced.
  bool upperLinkedPart(int s) const {
    const SlotSymbolInfo i = info(s);
    return i.linked && i.linkPosition != LinkPosition::Bottom;
  }
  // Reads the lists without a bounds check, so it may be called only after checkWeights has found
  // a weight for every reel of a per-reel symbol.
  int weight(int s, int reel) const {
    return info(s).perReelFrequency ? c_.reelFrequencies[s].freq[reel] : c_.symbolFrequencies[s];
  }
  bool drawable(int s, int reel) const { return weight(s, reel) > 0 && info(s).active && !upperLinkedPart(s); }
  // The total limit counts only together with a per-reel limit; clampTotal 4 with clampPerReel 0
  // is no limit. A forced symbol is placed past its limits, so it has none here either.
  bool clampedTotal(int s) const {
    const SlotSymbolInfo i = info(s);
    return i.clampPerReel >= 1 && i.clampTotal >= 1 && !forced_.count(s);
  }
  // The range test comes first because a symbol set may list a number that names no symbol, which
  // must not reach the weight lists. A forced symbol counts as possible on every reel.
  bool placeable(int s, int reel) const { return s >= 0 && s < symbols() && (forced_.count(s) || drawable(s, reel)); }

  void checkRun() {
    if (s_.spins < 1) problem("a run needs at least 1 spin, asked for " + std::to_string(s_.spins));
    if (s_.threads < 1 || s_.threads > SimulationLimits::maxWorkers) {
      problem("a run takes 1 to " + std::to_string(SimulationLimits::maxWorkers) + " threads, asked for " +
              std::to_string(s_.threads));
    }
  }

  bool checkShape() {
    bool ok = true;
    if (c_.numberOfReels < 1) {
      problem("the machine needs at least 1 reel, numberOfReels is " + std::to_string(c_.numberOfReels));
      ok = false;
    }
    if (c_.reelHeight < 1) {
      problem("a reel needs at least 1 row, reelHeight is " + std::to_string(c_.reelHeight));
      ok = false;
    }
    if (c_.reelIndent < 0) {
      problem("reelIndent cannot be negative, found " + std::to_string(c_.reelIndent));
      ok = false;
    }
    // An enum variable can hold a number that matches none of its names, so the value itself is
    // tested.
    if (c_.activeRNG != pRNGs::RngNative && c_.activeRNG != pRNGs::RngMersenneTwister &&
        c_.activeRNG != pRNGs::RngCrypto) {
      problem("activeRNG " + std::to_string(static_cast<int>(c_.activeRNG)) + " names no random source");
      ok = false;
    }
    return ok;
  }

  // On a problem bet_ stays 0, which makes the later overflow checks skip their multiplications.
  void checkBet() {
    const int count = static_cast<int>(c_.betsPerLine.size());
    if (s_.betIndex < 0 || s_.betIndex >= count) {
      problem("bet index " + std::to_string(s_.betIndex) + " is outside betsPerLine, which has " +
              std::to_string(count) + (count == 1 ? " entry" : " entries"));
    } else if (c_.betsPerLine[s_.betIndex].value < 1) {
      problem("the bet per line at index " + std::to_string(s_.betIndex) + " is " +
              std::to_string(c_.betsPerLine[s_.betIndex].value) + ": a simulated bet must be at least 1 credit");
    } else {
      bet_ = c_.betsPerLine[s_.betIndex].value;
    }
  }

  bool checkLines() {
    const int count = static_cast<int>(c_.lines.size());
    if (s_.linesPlayed < 1 || s_.linesPlayed > count) {
      problem("lines played must be between 1 and the number of paylines (" + std::to_string(count) + "), asked for " +
              std::to_string(s_.linesPlayed));
      // Leaves at once, since the loop below would read past the end of the paylines.
      return false;
    }
    bool ok = true;
    for (int l = 0; l < s_.linesPlayed; ++l) {
      const auto& positions = c_.lines[l].positions;
      const std::string line = "payline " + std::to_string(l + 1);
      // A payline shorter than the machine is accepted; only one with more positions than reels is
      // a problem.
      if (static_cast<int>(positions.size()) > c_.numberOfReels) {
        problem(line + " crosses " + std::to_string(positions.size()) + " reels but the machine has " +
                std::to_string(c_.numberOfReels));
        ok = false;
      }
      for (std::size_t k = 0; k < positions.size(); ++k) {
        if (positions[k] < 0 || positions[k] >= c_.reelHeight) {
          problem(line + " has row " + std::to_string(positions[k]) + " on reel " + std::to_string(k + 1) +
                  ", outside the reel's rows 0 to " + std::to_string(c_.reelHeight - 1));
          ok = false;
        }
      }
      // Only the lines played count, so a longer payline that is not in play asks nothing of the
      // pay tables.
      longestLine_ = std::max(longestLine_, static_cast<int>(positions.size()));
    }
    return ok;
  }

  bool checkWeights() {
    if (symbols() == 0) {
      problem("the machine has no symbols: symbolFrequencies is empty");
      return false;
    }
    bool ok = true;
    for (int s = 0; s < symbols(); ++s) {
      if (c_.symbolFrequencies[s] < 0) {
        problem("symbol " + std::to_string(s) + " has the negative weight " + std::to_string(c_.symbolFrequencies[s]));
        ok = false;
      }
      if (!info(s).perReelFrequency) continue;
      // A symbol with no entry in reelFrequencies has 0 weights, and so is reported like one whose
      // list is too short.
      const std::size_t have = s < static_cast<int>(c_.reelFrequencies.size()) ? c_.reelFrequencies[s].freq.size() : 0;
      if (static_cast<int>(have) < c_.numberOfReels) {
        problem("symbol " + std::to_string(s) + " takes its weights per reel (perReelFrequency) but has " +
                std::to_string(have) + " of the " + std::to_string(c_.numberOfReels) + " needed in reelFrequencies");
        ok = false;
        // The loop below reads one weight per reel and would run past this short list.
        continue;
      }
      for (int r = 0; r < c_.numberOfReels; ++r) {
        if (c_.reelFrequencies[s].freq[r] < 0) {
          problem("symbol " + std::to_string(s) + " has the negative weight " +
                  std::to_string(c_.reelFrequencies[s].freq[r]) + " on reel " + std::to_string(r + 1));
          ok = false;
        }
      }
    }
    // The sums need complete lists, and a negative weight could hide a total that is too large.
    if (!ok) return false;
    for (int r = 0; r < c_.numberOfReels; ++r) {
      // Summed in 64 bits, because int weights can add up past an int before the comparison.
      std::int64_t total = 0;
      for (int s = 0; s < symbols(); ++s) total += weight(s, r);
      if (total > maxReelWeight) {
        problem("the symbol weights on reel " + std::to_string(r + 1) + " add up to " + std::to_string(total) +
                ", more than a draw can cover (" + std::to_string(maxReelWeight) + ")");
        ok = false;
      }
    }
    return ok;
  }

  // The running machine forces the cell above a lower linked part to that part's link.
  bool checkLinks() {
    bool ok = true;
    for (int s = 0; s < symbols(); ++s) {
      // A top part has nothing above it to force, so its link is never followed and may hold any
      // number.
      if (!info(s).linked || info(s).linkPosition == LinkPosition::Top) continue;
      const int link = info(s).link;
      if (link < 0 || link >= symbols()) {
        problem("symbol " + std::to_string(s) + " is a lower part of a linked symbol whose link " +
                std::to_string(link) + " names no symbol");
        ok = false;
      }
    }
    return ok;
  }

  // The reels skip a symbol without a template, which renumbers every later symbol.
  bool checkTemplates() {
    bool ok = true;
    for (int s = 0; s < symbols(); ++s) {
      if (s >= static_cast<int>(c_.symbolPrefabs.size()) || !c_.symbolPrefabs[s]) {
        problem("symbol " + std::to_string(s) + " has no template in symbolPrefabs: the reels would skip it and " +
                "renumber the symbols after it");
        ok = false;
      }
    }
    return ok;
  }

  // Under the running machine's rules the parts that a lower linked part forces are placed
  // whatever their weight and limits; the first cell of a reel follows symbol 0.
  void findPlaceable() {
    if (s_.rules != SimulationRules::game) return;
    // A worklist of symbols whose links are still to be followed, seeded with symbol 0; seen lets
    // each symbol in once, so links that form a circle still come to an end.
    std::vector<int> todo{0};
    std::set<int> seen{0};
    for (int s = 0; s < symbols(); ++s) {
      for (int r = 0; r < c_.numberOfReels; ++r) {
        if (drawable(s, r) && seen.insert(s).second) todo.push_back(s);
      }
    }
    while (!todo.empty()) {
      const int s = todo.back();
      todo.pop_back();
      const SlotSymbolInfo i = info(s);
      if (!i.linked || i.linkPosition == LinkPosition::Top) continue;
      // Marked even when the symbol was already seen, since a symbol that can be drawn may also be
      // forced. If drawable bottom part 4 links to middle part 5 and that to top part 6, forced_
      // becomes {5, 6}.
      forced_.insert(i.link);
      if (seen.insert(i.link).second) todo.push_back(i.link);
    }
  }

  // Every cell of a reel must find a symbol, however the earlier cells and reels were filled:
  // a symbol under limits can be used up, on this reel or (total limit) on the reels before.
  void checkCapacity() {
    const std::int64_t h = height();
    for (int r = 0; r < c_.numberOfReels; ++r) {
      std::int64_t capacity = 0;
      bool any = false;
      for (int s = 0; s < symbols(); ++s) {
        if (!drawable(s, r)) continue;
        any = true;
        const SlotSymbolInfo i = info(s);
        // One symbol without a per-reel limit can fill any reel alone, so the others need no
        // counting.
        if (i.clampPerReel < 1) {
          capacity = unlimited;
          break;
        }
        const std::int64_t perReel = std::min<std::int64_t>(i.clampPerReel, h);
        std::int64_t left = perReel;
        if (i.clampTotal >= 1) {
          // Takes the worst case for the reels before: a forced symbol may have filled them whole,
          // any other only up to its per-reel limit.
          const std::int64_t usedPerReel = forced_.count(s) ? h : perReel;
          const std::int64_t usedBefore = std::min<std::int64_t>(i.clampTotal, r * usedPerReel);
          // With 3 rows, clampPerReel 2 and clampTotal 5, an unforced symbol has 2 cells left on
          // each of the first two reels, min(2, 5 - 4) = 1 on the third and 0 on the fourth.
          left = std::min(perReel, std::max<std::int64_t>(0, i.clampTotal - usedBefore));
        }
        capacity += left;
      }
      const std::string reel = "reel " + std::to_string(r + 1);
      // Told apart from a low capacity because the remedy differs: here no symbol qualifies at
      // all, whatever its limits.
      if (!any) {
        problem("no symbol can ever be drawn on " + reel +
                ": every symbol with weight there is inactive or an upper part of a linked symbol");
      } else if (capacity < h) {
        problem(reel + " has " + std::to_string(h) + " rows but the limits (clampPerReel, clampTotal) of its " +
                "symbols can leave only " + std::to_string(capacity) + " of them drawable, so a spin could draw " +
                "forever: give a symbol without limits a weight there");
      }
    }
  }

  // Success means setPays and symbolSetNames can be indexed by set number, which setLabel and the
  // two checks after this one rely on. Surplus tables or names are accepted.
  bool checkSetTables() {
    const std::size_t sets = c_.symbolSets.size();
    bool ok = true;
    if (c_.setPays.size() < sets) {
      problem(std::to_string(c_.setPays.size()) + " pay tables (setPays) for " + std::to_string(sets) +
              " symbol sets: every set needs one");
      ok = false;
    }
    if (c_.symbolSetNames.size() < sets) {
      problem(std::to_string(c_.symbolSetNames.size()) + " names (symbolSetNames) for " + std::to_string(sets) +
              " symbol sets: every set needs one");
      ok = false;
    }
    // A pay is a table entry times the bet, an int.
    for (std::size_t s = 0; s < sets && s < c_.setPays.size() && bet_ > 0; ++s) {
      for (int pay : c_.setPays[s].pays) {
        // Widened before abs and the product, so neither can overflow. A pay of 500000 at a bet of
        // 5000 makes 2500000000, above the int maximum of 2147483647.
        if (std::abs(static_cast<std::int64_t>(pay)) * bet_ > INT_MAX) {
          problem("set " + std::to_string(s) + " pays " + std::to_string(pay) + " per credit: at a bet of " +
                  std::to_string(bet_) + " that is more than a pay can hold");
          ok = false;
          break;
        }
      }
    }
    return ok;
  }

  std::string setLabel(std::size_t s) const { return "set " + std::to_string(s) + " (" + c_.symbolSetNames[s] + ")"; }

  // The longest run a payline can give the set: adjacent reels from the left where a member
  // (or a wild, where the set takes wilds) can stand, as far as total limits allow.
  std::int64_t longestRun(const SymbolSet& set) const {
    // A std::set drops duplicates; a symbol listed twice would otherwise add its total limit twice
    // to the cap.
    std::set<int> matching(set.symbols.begin(), set.symbols.end());
    if (set.allowWilds && !set.symbols.empty()) {
      for (int s = 0; s < symbols(); ++s) {
        if (info(s).isWild) matching.insert(s);
      }
    }
    std::int64_t reels = 0;
    for (int k = 0; k < longestLine_; ++k) {
      // A run is unbroken from the left, so the first reel where nothing matching can stand ends
      // it, whatever the later reels hold.
      if (std::none_of(matching.begin(), matching.end(), [&](int s) { return placeable(s, k); })) break;
      ++reels;
    }
    std::int64_t cap = 0;
    for (int s : matching) {
      if (s < 0 || s >= symbols()) continue;
      cap += clampedTotal(s) ? info(s).clampTotal : unlimited;
    }
    // If matching symbols can stand on 4 reels in a row but their total limits are 2 and 1, the
    // longest run is min(4, 3) = 3.
    return std::min(reels, cap);
  }

  // The most cells of the set's symbols that can be visible at once.
  std::int64_t mostVisible(const SymbolSet& set) const {
    // Unlike longestRun, this adds no wilds: only the set's own symbols are counted.
    const std::set<int> members(set.symbols.begin(), set.symbols.end());
    const std::int64_t rows = visibleRows();
    std::int64_t cells = 0;
    for (int k = 0; k < c_.numberOfReels; ++k) {
      std::int64_t onReel = 0;
      for (int s : members) {
        if (!placeable(s, k)) continue;
        const SlotSymbolInfo i = info(s);
        onReel += (i.clampPerReel >= 1 && !forced_.count(s)) ? std::min<std::int64_t>(i.clampPerReel, rows) : rows;
      }
      // Several members share the same rows, so their sum cannot exceed them.
      cells += std::min(onReel, rows);
    }
    std::int64_t cap = 0;
    for (int s : members) {
      if (s < 0 || s >= symbols()) continue;
      cap += clampedTotal(s) ? info(s).clampTotal : unlimited;
    }
    // One symbol with clampPerReel 1 and clampTotal 4 on 5 reels could fill 5 cells by the first
    // limit; the second brings it to 4.
    return std::min(cells, cap);
  }

  void checkPayTableLengths() {
    const bool reference = s_.rules == SimulationRules::reference;
    for (std::size_t s = 0; s < c_.symbolSets.size(); ++s) {
      const SymbolSet& set = c_.symbolSets[s];
      const auto have = static_cast<std::int64_t>(c_.setPays[s].pays.size());
      const bool scatter = set.typeofSet == SetsType::scatter;
      // The reference rules pay scatter sets along the lines as well, so there such a set must
      // pass both the run test and the count test.
      if (reference || !scatter) {
        const std::int64_t run = longestRun(set);
        if (run > have) {
          problem(setLabel(s) + " has " + std::to_string(have) + " pays but a payline can give it a run of " +
                  std::to_string(run) + (scatter ? " (scatter sets are paid along the lines too)" : "") +
                  ": it needs a pay for every run length up to that");
        }
      }
      // The running machine stops at a count beyond the table itself.
      if (reference && scatter) {
        const std::int64_t visible = mostVisible(set);
        if (visible > have) {
          problem(setLabel(s) + " has " + std::to_string(have) + " pays but up to " + std::to_string(visible) +
                  " of its symbols can be visible at once: clamp its symbols (clampPerReel, clampTotal) or give a " +
                  "pay for every count up to that");
        }
      }
    }
  }

  // The run's total bet and total won are 64-bit: spins x lines x bet, and spins x the most a
  // spin can pay, must fit.
  void checkRunTotals() {
    // Both cases are already reported; beyond this point the bet per spin is at least 1, so the
    // division by larger is never by zero.
    if (bet_ < 1 || s_.spins < 1) return;
    using Wide = __int128;
    // The products are formed in 128 bits, as they may pass the very 64-bit limit they are
    // compared with.
    const Wide most = std::numeric_limits<std::int64_t>::max();
    Wide bestLine = 0, scatters = 0;
    for (std::size_t s = 0; s < c_.symbolSets.size(); ++s) {
      const auto& pays = c_.setPays[s].pays;
      const Wide best = pays.empty() ? 0 : *std::max_element(pays.begin(), pays.end());
      // Scatter sets add up because all of them may pay in one spin, while a line is counted once
      // at the best pay of any set.
      if (c_.symbolSets[s].typeofSet == SetsType::scatter) scatters += std::max<Wide>(best, 0);
      if (s_.rules == SimulationRules::reference || c_.symbolSets[s].typeofSet != SetsType::scatter) {
        bestLine = std::max(bestLine, best);
      }
    }
    const Wide spins = s_.spins;
    const Wide perSpinBet = static_cast<Wide>(s_.linesPlayed) * bet_;
    // An upper bound, not a likely pay: 20 lines at a best pay of 500 plus scatters of 100, at bet
    // 5, give (10000 + 100) x 5 = 50500 credits a spin.
    const Wide mostPaid = (static_cast<Wide>(s_.linesPlayed) * bestLine + scatters) * bet_;
    if (spins * perSpinBet > most || spins * mostPaid > most) {
      // Whichever total grows faster sets the number of spins offered; the division rounds down,
      // so that number still fits.
      const Wide larger = std::max(perSpinBet, mostPaid);
      problem(std::to_string(s_.spins) + " spins are more than a run can count: its totals (up to " +
              std::to_string(static_cast<std::int64_t>(larger)) + " credits a spin) would pass 2^63; run at most " +
              std::to_string(static_cast<std::int64_t>(most / larger)) + " spins");
    }
  }

  // Held by reference, not copied: both must outlive the checker, which check() ensures by using
  // it within one expression.
  const SlotConfig& c_;
  const SimulationSettings& s_;
  std::vector<std::string> problems_;
  // Symbols that a lower linked part can force into a cell; stays empty under the reference rules.
  std::set<int> forced_;
  int longestLine_ = 0;
  std::int64_t bet_ = 0;
};

}  // namespace

std::vector<std::string> SimulationLimits::check(const SlotConfig& config, const SimulationSettings& settings) {
  return Checker(config, settings).run();
}

// An empty list still gives the opening words, so callers should test for problems first.
std::string SimulationLimits::describe(const std::vector<std::string>& problems) {
  std::string out = "the simulation cannot run: ";
  for (std::size_t i = 0; i < problems.size(); ++i) {
    if (i > 0) out += "; ";
    out += problems[i];
  }
  return out;
}

}  // namespace slots
