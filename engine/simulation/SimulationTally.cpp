#include "engine/simulation/SimulationTally.h"

namespace slots {

SimulationTally::SimulationTally(const SimulationTables& tables)
    : tables_(&tables), counts_(tables.combos.size(), 0), lastOfKey_(tables.keys.size(), -1) {
  firstSeen_.reserve(tables.combos.size());
}

void SimulationTally::merge(const SimulationTally& other) {
  for (int combo : other.firstSeen_) {
    if (counts_[combo] == 0) firstSeen_.push_back(combo);
  }
  for (std::size_t c = 0; c < counts_.size(); ++c) counts_[c] += other.counts_[c];
  for (std::size_t k = 0; k < lastOfKey_.size(); ++k) {
    if (other.lastOfKey_[k] >= 0) lastOfKey_[k] = other.lastOfKey_[k];
  }
  spins += other.spins;
  totalwon += other.totalwon;
  totalwonSquared += other.totalwonSquared;
  scatterStops += other.scatterStops;
}

ResultCountMap SimulationTally::rows() const {
  ResultCountMap rows;
  const auto& combos = tables_->combos;
  for (int first : firstSeen_) {
    const int key = combos[first].key;
    const SimulationTables::Key& k = tables_->keys[key];
    const std::string name = ResultCountMap::key(k.name, k.matches);
    if (rows.find(name)) continue;
    ResultCount& row = rows[name];
    row.name = k.name;
    row.matches = k.matches;
    for (std::size_t c = 0; c < combos.size(); ++c) {
      if (combos[c].key != key) continue;
      row.occurenceCount += counts_[c];
      row.winTotal += counts_[c] * combos[c].pay;
    }
    row.net = combos[lastOfKey_[key]].pay / tables_->bet - 1;
  }
  return rows;
}

}  // namespace slots
