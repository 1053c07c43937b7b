#pragma once
// What one fast simulator worker counted: how often each result row kind was recorded and in
// which order the kinds first came up (the rows keep that order, as the reference's do), with
// the spin totals. Tallies of several workers merge into one.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/simulation/FeatureSums.h"
#include "engine/simulation/ResultCountMap.h"
#include "engine/simulation/SimulationTables.h"

namespace slots {

class SimulationTally {
 public:
  explicit SimulationTally(const SimulationTables& tables);

  void record(int combo) {
    if (counts_[combo]++ == 0) firstSeen_.push_back(combo);
    // Which pay of a row came last matters only for a row that several combos share.
    if (sharedKey_[combo] >= 0) lastOfKey_[sharedKey_[combo]] = combo;
    if (featured_[combo]) [[unlikely]] awarded(combo);
  }
  // The loss row of a spin that paid nothing (lost): counted without a branch on it, since a
  // spin's loss is as hard to guess as a coin; only the first loss has more to do.
  void recordLoss(bool lost) {
    if ((counts_[SimulationTables::lossCombo] == 0) & lost) [[unlikely]] firstSeen_.push_back(SimulationTables::lossCombo);
    counts_[SimulationTables::lossCombo] += lost;
  }
  void addSpin(std::int64_t pay) {
    totalwon += pay;
    totalwonSquared += static_cast<unsigned __int128>(static_cast<__int128>(pay) * pay);
    largestWin = std::max(largestWin, pay);
    if (spinAwarded_) [[unlikely]] closeAwards(pay);
  }

  // Adds other's counts after this tally's: rows first seen there come after those seen here,
  // and its last pay of a row counts as the later one.
  void merge(const SimulationTally& other);

  // The result rows in the order their kinds first came up, with occurenceCount, winTotal, net
  // and matches filled in.
  ResultCountMap rows() const;

  // The tally as whole numbers, to travel between processes and come back the same.
  std::vector<std::int64_t> toWords() const;
  // Reads one tally from words at position at, which moves past it; throws std::invalid_argument
  // on words that do not hold a tally of these tables.
  static SimulationTally fromWords(const SimulationTables& tables, const std::vector<std::int64_t>& words,
                                   std::size_t& at);

  std::int64_t spins = 0;
  std::int64_t totalwon = 0;
  // Exact: a pay below 2^31 per line, squared, summed over 10^11 spins and 64 lines, stays far
  // under 2^128, and whole numbers merge the same in any order.
  unsigned __int128 totalwonSquared = 0;
  std::int64_t scatterStops = 0;  // game rules: spins whose scatter count ran past a pay table
  std::int64_t largestWin = 0;    // the most one spin paid
  FeatureSums features;           // game rules: what the spins awarded beyond their pays

 private:
  // A win of the spin under way awards something: added to the spin's figures, which go into
  // features once the spin's pay is known. A spin starts one bonus game however many wins do.
  void awarded(int combo);
  void closeAwards(std::int64_t pay);

  const SimulationTables* tables_;
  std::vector<std::int64_t> counts_;  // per combo
  std::vector<int> firstSeen_;        // combos, in the order first recorded
  std::vector<int> lastOfKey_;        // per key: the combo recorded last, or -1
  std::vector<int> sharedKey_;        // per combo: its key when other combos share it, else -1
  std::vector<std::uint8_t> featured_;  // per combo: whether its win awards anything
  bool spinAwarded_ = false;
  FeatureSums::Figures spinFigures_{};
};

}  // namespace slots
