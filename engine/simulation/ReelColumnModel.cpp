/*
 * Turns one reel's draw weights and limits into a list of patterns with a probability each. The
 * constructor settles which symbols are special and what the others weigh; drawOdds then gives the
 * odds of a single cell, and both rule sets build on it. referenceColumns lengthens prefixes row
 * by row, while stationaryColumns repeats spinOnce until the mix settles. Equal patterns merge in
 * a map, so the work grows with distinct patterns, not with draws. recurrence and
 * acceptedWhileHolding push the cached mix through one more spin.
 */
#include "engine/simulation/ReelColumnModel.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace slots {

namespace {

constexpr std::size_t maxPatterns = 200000;
constexpr int maxChainSpins = 200000;
// Compared with the absolute changes of all pattern probabilities in one averaged spin, added up.
constexpr double chainSettled = 1e-15;

// Undoes the running sum: cumulative weights 3, 3, 8 give 3, 0 and 5.
int weightOn(const SimulationTables& t, int reel, int s) {
  const auto& c = t.draws[reel].cumulative;
  return static_cast<int>(c[s] - (s > 0 ? c[s - 1] : 0));
}

void checkSize(std::size_t patterns, int reel) {
  if (patterns > maxPatterns) {
    throw std::invalid_argument("reel " + std::to_string(reel + 1) + " can hold more than " + std::to_string(maxPatterns) +
                                " arrangements of its limited and linked symbols: too many to work through exactly");
  }
}

}  // namespace

// special_ must be complete before the ordinary weights are summed, or drawOdds would weigh a
// symbol twice.
ReelColumnModel::ReelColumnModel(const SimulationTables& t)
    : t_(t),
      game_(t.rules == SimulationRules::game),
      special_(t.symbols + 1, 0),
      boundIndex_(t.symbols + 1, -1),
      ordinary_(t.reels),
      ordinaryWeight_(t.reels, 0.0),
      drawableWeight_(t.reels, 0.0),
      cache_(t.reels),
      accepted_(t.reels) {
  auto drawable = [&](int r, int s) { return !t.rejected[s] && weightOn(t, r, s) > 0; };
  for (int s = 0; s < t.symbols; ++s) {
    if (t.perReelLimit[s] < t.height) special_[s] = 1;
    if (t.totalLimit[s] != SimulationTables::unlimited) {
      // The most copies the reels could show under the per-reel limits alone. Five reels with one
      // copy each make 5, so a total limit of 5 cannot bind and is ignored, while 4 makes the
      // symbol special.
      long long most = 0;
      for (int r = 0; r < t.reels; ++r) {
        if (drawable(r, s)) most += std::min(t.perReelLimit[s], t.height);
      }
      if (t.totalLimit[s] < most) {
        special_[s] = 1;
        boundIndex_[s] = static_cast<int>(boundTotals_.size());
        boundTotals_.push_back(s);
      }
    }
  }
  // Under the game's rules a lower linked part forces its link above it: both take part in the
  // chain, and so does every part that a forced part forces in turn.
  if (game_) {
    // Passes only ever add specials, so they end with the first that finds nothing new. A part
    // rejected as a draw is marked too, since it can still enter by force.
    for (bool grew = true; grew;) {
      grew = false;
      for (int s = 0; s < t.symbols; ++s) {
        const int above = t.forcedAbove[s];
        if (above < 0) continue;
        if (!special_[s] || !special_[above]) grew = true;
        special_[s] = special_[above] = 1;
      }
    }
  }
  approximated_ = game_ && !boundTotals_.empty();
  for (int r = 0; r < t.reels; ++r) {
    drawableWeight_[r] = t.draws[r].total;
    for (int s = 0; s < t.symbols; ++s) {
      if (!special_[s] && drawable(r, s)) ordinaryWeight_[r] += weightOn(t, r, s);
    }
    for (int s = 0; s < t.symbols; ++s) {
      if (!special_[s] && drawable(r, s)) ordinary_[r].emplace_back(s, weightOn(t, r, s) / ordinaryWeight_[r]);
    }
  }
}

// Redrawing until a symbol is accepted equals one draw among the acceptable weights. With ordinary
// weight 6 and specials of 3 and 1, a full limit on the first leaves a total of 7: ordinary gets
// 6/7, the second special 1/7.
ReelColumnModel::DrawOdds ReelColumnModel::drawOdds(int reel, const std::vector<int>& onReel,
                                                    const std::vector<int>& onGrid) const {
  DrawOdds odds;
  double total = ordinaryWeight_[reel];
  for (int s = 0; s < t_.symbols; ++s) {
    if (!special_[s] || t_.rejected[s] || weightOn(t_, reel, s) == 0) continue;
    if (onReel[s] >= t_.perReelLimit[s]) continue;
    // Under the game's rules the total limit is not applied here, and onGrid is not read.
    if (!game_ && boundIndex_[s] >= 0 && onGrid[boundIndex_[s]] >= t_.totalLimit[s]) continue;
    odds.specials.emplace_back(s, weightOn(t_, reel, s));
    total += weightOn(t_, reel, s);
  }
  if (total <= 0.0) throw std::logic_error("a reel found no symbol to draw: the limits check should have refused it");
  for (auto& [s, p] : odds.specials) p /= total;
  odds.ordinary = ordinaryWeight_[reel] / total;
  return odds;
}

std::vector<int> ReelColumnModel::countsOf(const Pattern& pattern) const {
  std::vector<int> counts(boundTotals_.size(), 0);
  for (const std::int16_t cell : pattern) {
    if (cell >= 0 && boundIndex_[cell] >= 0) ++counts[boundIndex_[cell]];
  }
  return counts;
}

// Each prefix hands its probability on to its continuations, so the sum stays 1. With height 2,
// ordinary weight 3 and one special of weight 1 limited to one per reel: both ordinary 9/16,
// special below 3/16, special on top 1/4, as the cell under it must then be ordinary.
std::vector<ReelColumnModel::Column> ReelColumnModel::referenceColumns(int reel, const std::vector<int>& gridCounts) const {
  std::map<Pattern, double> prefixes{{Pattern{}, 1.0}};
  std::vector<int> onReel(t_.symbols + 1);
  std::vector<int> onGrid(boundTotals_.size());
  for (int row = 0; row < t_.height; ++row) {
    std::map<Pattern, double> next;
    for (const auto& [prefix, p] : prefixes) {
      std::fill(onReel.begin(), onReel.end(), 0);
      for (const std::int16_t cell : prefix) {
        if (cell >= 0) ++onReel[cell];
      }
      for (std::size_t b = 0; b < boundTotals_.size(); ++b) onGrid[b] = gridCounts[b] + onReel[boundTotals_[b]];
      const DrawOdds odds = drawOdds(reel, onReel, onGrid);
      Pattern longer = prefix;
      longer.push_back(ordinaryCell);
      if (odds.ordinary > 0.0) next[longer] += p * odds.ordinary;
      for (const auto& [s, q] : odds.specials) {
        longer.back() = static_cast<std::int16_t>(s);
        next[longer] += p * q;
      }
    }
    checkSize(next.size(), reel);
    prefixes = std::move(next);
  }
  std::vector<Column> columns;
  for (auto& [pattern, p] : prefixes) columns.push_back({pattern, p});
  return columns;
}

std::map<ReelColumnModel::Pattern, double> ReelColumnModel::spinOnce(int reel, const std::map<Pattern, double>& from,
                                                                     std::vector<std::vector<double>>* accepted) const {
  std::map<Pattern, double> now = from;
  std::vector<int> onReel(t_.symbols + 1);
  const std::vector<int> noGrid(boundTotals_.size(), 0);
  // The reel steps reelHeight times; each step rewrites one row, from the bottom up.
  for (int row = t_.height - 1; row >= 0; --row) {
    std::map<Pattern, double> next;
    for (const auto& [pattern, p] : now) {
      // The new bottom cell follows the old top cell, the last one drawn in the spin before; it is
      // still in row 0 because that row is rewritten last. Other rows follow the cell just
      // rewritten below them.
      const std::int16_t below = row == t_.height - 1 ? pattern[0] : pattern[row + 1];
      Pattern after = pattern;
      const int forced = below >= 0 ? t_.forcedAbove[below] : -1;
      // A forced cell takes the full probability; no limit is consulted and nothing goes into
      // accepted.
      if (forced >= 0) {
        after[row] = static_cast<std::int16_t>(forced);
        next[after] += p;
        continue;
      }
      std::fill(onReel.begin(), onReel.end(), 0);
      for (int k = 0; k < t_.height; ++k) {
        // The cell in this row is leaving, so it must not count against its successor's limit.
        if (k != row && pattern[k] >= 0) ++onReel[pattern[k]];
      }
      const DrawOdds odds = drawOdds(reel, onReel, noGrid);
      after[row] = ordinaryCell;
      if (odds.ordinary > 0.0) next[after] += p * odds.ordinary;
      for (const auto& [s, q] : odds.specials) {
        after[row] = static_cast<std::int16_t>(s);
        next[after] += p * q;
        // The count excludes the new cell itself: a first copy is entered under 0.
        if (accepted && boundIndex_[s] >= 0) (*accepted)[boundIndex_[s]][onReel[s]] += p * q;
      }
    }
    checkSize(next.size(), reel);
    now = std::move(next);
  }
  return now;
}

std::vector<ReelColumnModel::Column> ReelColumnModel::stationaryColumns(int reel) {
  // Averaged with the last step (a lazy chain has the same stationary distribution), so that a
  // periodic column (a two-part symbol that alternates) settles too.
  std::map<Pattern, double> pi{{Pattern(t_.height, ordinaryCell), 1.0}};
  for (int spin = 0;; ++spin) {
    if (spin == maxChainSpins) {
      throw std::invalid_argument("reel " + std::to_string(reel + 1) + "'s column does not settle into a long-run mix");
    }
    std::map<Pattern, double> next = spinOnce(reel, pi, nullptr);
    // Adding the old mix also puts each of its patterns into next, so the change summed below
    // misses none that lost probability.
    for (const auto& [pattern, p] : pi) next[pattern] += p;
    double change = 0.0;
    for (auto& [pattern, p] : next) {
      p /= 2.0;
      const auto old = pi.find(pattern);
      change += std::abs(p - (old == pi.end() ? 0.0 : old->second));
    }
    pi = std::move(next);
    if (change < chainSettled) break;
  }
  std::vector<Column> columns;
  for (auto& [pattern, p] : pi) {
    if (p > 0.0) columns.push_back({pattern, p});
  }
  return columns;
}

// The returned reference stays valid through later calls, since a map does not move its entries as
// it grows.
const std::vector<ReelColumnModel::Column>& ReelColumnModel::columns(int reel, const std::vector<int>& gridCounts) {
  const std::vector<int> key = game_ ? std::vector<int>{} : gridCounts;
  auto it = cache_[reel].find(key);
  if (it == cache_[reel].end()) {
    it = cache_[reel].emplace(key, game_ ? stationaryColumns(reel) : referenceColumns(reel, gridCounts)).first;
  }
  return it->second;
}

ReelColumnModel::Recurrence ReelColumnModel::recurrence(int reel, int symbol) {
  const auto inWindow = [this, symbol](const Pattern& pattern) {
    return std::find(pattern.begin() + t_.visibleBegin, pattern.begin() + t_.visibleEnd, symbol) !=
           pattern.begin() + t_.visibleEnd;
  };
  Recurrence out;
  std::map<Pattern, double> showing;
  for (const Column& c : columns(reel, {})) {
    if (!inWindow(c.pattern)) continue;
    out.shown += c.probability;
    showing[c.pattern] = c.probability;
  }
  if (out.shown <= 0.0) return out;
  for (const auto& [pattern, p] : spinOnce(reel, showing, nullptr)) {
    if (inWindow(pattern)) out.afterShown += p;
  }
  // The mass sent through the spin was shown, not 1, so dividing makes the chance conditional:
  // 0.05 still showing out of 0.2 gives 0.25.
  out.afterShown /= out.shown;
  return out;
}

const std::vector<std::vector<double>>& ReelColumnModel::acceptedWhileHolding(int reel) {
  if (accepted_[reel].empty()) {
    accepted_[reel].assign(boundTotals_.size(), std::vector<double>(t_.height + 1, 0.0));
    std::map<Pattern, double> pi;
    for (const Column& c : columns(reel, {})) pi[c.pattern] = c.probability;
    spinOnce(reel, pi, &accepted_[reel]);
  }
  return accepted_[reel];
}

// Measured against the reel's whole draw total, not the acceptable weights as in drawOdds: with 6
// of 10 ordinary and three rows it is 0.6 cubed, 0.216.
double ReelColumnModel::allOrdinaryChance(int reel) const {
  return std::pow(ordinaryWeight_[reel] / drawableWeight_[reel], t_.height);
}

}  // namespace slots
