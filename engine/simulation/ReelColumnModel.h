#pragma once
// What a reel's column holds, as probabilities rather than draws. Only a few symbols make cells
// depend on each other: those under a per-reel limit that can bind, those under a total limit
// that can bind (which ties the reels together), and, under the game's rules, the parts of
// linked symbols. These are the "special" symbols; a column is described by where its special
// symbols stand (a pattern), and every other cell holds an "ordinary" symbol drawn from the
// ordinary symbols' weights alone, whatever the rest of the grid holds.
//
// Reference rules draw a fresh column from the top down, each cell against the cells above it
// on the reel and the grid's counts so far: a pattern's probability is a product of draws.
// Game rules keep the column from spin to spin: the pattern is a Markov chain from one spin to
// the next, and a spin in the long run shows its stationary distribution.
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/simulation/SimulationTables.h"

namespace slots {

class ReelColumnModel {
 public:
  using Pattern = std::vector<std::int16_t>;  // per row, top first: a special symbol or none
  static constexpr std::int16_t ordinaryCell = -1;
  struct Column {
    Pattern pattern;
    double probability = 0.0;
  };

  // Throws std::invalid_argument when a reel has more patterns than can be worked through.
  explicit ReelColumnModel(const SimulationTables& tables);

  const SimulationTables& tables() const { return t_; }
  bool special(int symbol) const { return special_[symbol]; }
  // Symbols under a total limit that can bind, in symbol order; a grid count is one entry each.
  const std::vector<int>& boundTotals() const { return boundTotals_; }
  // Game rules with a binding total limit: the reels are worked out as if independent, and the
  // error that makes is bounded (see ExactReturn).
  bool reelsApproximated() const { return approximated_; }

  // The ordinary symbols of a reel with their probabilities in an ordinary cell.
  const std::vector<std::pair<int, double>>& ordinary(int reel) const { return ordinary_[reel]; }

  // The columns of a reel with their probabilities. Reference rules: given the grid's counts of
  // the bound symbols on the reels before (gridCounts, one per boundTotals entry). Game rules:
  // the stationary distribution (gridCounts unused).
  const std::vector<Column>& columns(int reel, const std::vector<int>& gridCounts);

  // Game rules, for the bound on the approximation: the chance that in one spin of this reel a
  // draw accepts bound symbol b (index into boundTotals) while the reel itself holds n of it
  // (n = 0 .. height), in the stationary chain; and the chance that every draw of a spin lands
  // on an ordinary symbol at the first try.
  const std::vector<std::vector<double>>& acceptedWhileHolding(int reel);
  double allOrdinaryChance(int reel) const;

  // Game rules: how a reel's kept cells carry a special symbol over to the next spin. shown is
  // the chance that the symbol stands in the reel's window on a spin in the long run,
  // afterShown the same chance on the spin right after one that showed it there, and
  // afterNotShown on the spin after one that did not.
  struct Recurrence {
    double shown = 0.0;
    double afterShown = 0.0;
    double afterNotShown() const { return shown < 1.0 ? (shown - shown * afterShown) / (1.0 - shown) : 0.0; }
  };
  Recurrence recurrence(int reel, int symbol);

  // A column's counts of the bound symbols, one per boundTotals entry.
  std::vector<int> countsOf(const Pattern& pattern) const;

 private:
  // One draw on reel r: the accepted specials (with their chances) and the ordinary chance,
  // given the special symbols on the reel and on the grid.
  struct DrawOdds {
    std::vector<std::pair<int, double>> specials;
    double ordinary = 0.0;
  };
  DrawOdds drawOdds(int reel, const std::vector<int>& onReel, const std::vector<int>& onGrid) const;
  std::vector<Column> referenceColumns(int reel, const std::vector<int>& gridCounts) const;
  std::vector<Column> stationaryColumns(int reel);
  // One spin of the game's column chain, reel r, from a distribution over patterns; when
  // accepted is given, the chance of accepting a bound symbol while the reel holds n is added.
  std::map<Pattern, double> spinOnce(int reel, const std::map<Pattern, double>& from,
                                     std::vector<std::vector<double>>* accepted) const;

  const SimulationTables& t_;
  bool game_;
  std::vector<std::uint8_t> special_;
  std::vector<int> boundTotals_;
  std::vector<int> boundIndex_;  // per symbol: its index in boundTotals_, or -1
  bool approximated_ = false;
  std::vector<std::vector<std::pair<int, double>>> ordinary_;
  std::vector<double> ordinaryWeight_, drawableWeight_;
  std::vector<std::map<std::vector<int>, std::vector<Column>>> cache_;
  std::vector<std::vector<std::vector<double>>> accepted_;
};

}  // namespace slots
