#pragma once
// What one fast simulator worker counted: how often each result row kind was recorded and in
// which order the kinds first came up (the rows keep that order, as the reference's do), with
// the spin totals. Tallies of several workers merge into one.
#include <cstdint>
#include <vector>

#include "engine/simulation/ResultCountMap.h"
#include "engine/simulation/SimulationTables.h"

namespace slots {

class SimulationTally {
 public:
  explicit SimulationTally(const SimulationTables& tables);

  void record(int combo) {
    if (counts_[combo]++ == 0) firstSeen_.push_back(combo);
    lastOfKey_[tables_->combos[combo].key] = combo;
  }
  void addSpin(std::int64_t pay) {
    totalwon += pay;
    totalwonSquared += static_cast<double>(pay) * static_cast<double>(pay);
  }

  // Adds other's counts after this tally's: rows first seen there come after those seen here,
  // and its last pay of a row counts as the later one.
  void merge(const SimulationTally& other);

  // The result rows in the order their kinds first came up, with occurenceCount, winTotal, net
  // and matches filled in.
  ResultCountMap rows() const;

  std::int64_t spins = 0;
  std::int64_t totalwon = 0;
  double totalwonSquared = 0.0;
  std::int64_t scatterStops = 0;  // game rules: spins whose scatter count ran past a pay table

 private:
  const SimulationTables* tables_;
  std::vector<std::int64_t> counts_;  // per combo
  std::vector<int> firstSeen_;        // combos, in the order first recorded
  std::vector<int> lastOfKey_;        // per key: the combo recorded last, or -1
};

}  // namespace slots
