/*
 * Counts what one worker's spins paid and awarded, and turns the counts into result rows. During a
 * spin the wins are recorded by combo index and their awards gathered aside; adding the spin's pay
 * then closes them into the feature sums, so a spin's wins must be recorded before its pay.
 * Finished tallies can be merged, or written out as 64-bit words and read back. The indexes mean
 * something only with the tables they came from, so tallies that meet must be built on the same
 * ones.
 */
#include "engine/simulation/SimulationTally.h"

#include <algorithm>
#include <stdexcept>

namespace slots {

namespace {

// A 128-bit sum as two words, high first.
void pushWide(std::vector<std::int64_t>& w, unsigned __int128 v) {
  // The cast through unsigned keeps the bit pattern, so negative sums survive the trip too.
  w.push_back(static_cast<std::int64_t>(static_cast<std::uint64_t>(v >> 64)));
  w.push_back(static_cast<std::int64_t>(static_cast<std::uint64_t>(v)));
}

template <class Take>
unsigned __int128 takeWide(Take& take) {
  // Two statements, because the order of two calls within one expression is not fixed and the high
  // word has to be read first.
  const auto high = static_cast<std::uint64_t>(take());
  // Without the unsigned cast, a low word with its top bit set would be sign-extended over the
  // high word.
  const auto low = static_cast<std::uint64_t>(take());
  return (static_cast<unsigned __int128>(high) << 64) | low;
}

}  // namespace

// Keeps a pointer to the tables, which must outlive the tally. Each combo enters firstSeen_ at
// most once, so the number of combos is room enough for it.
SimulationTally::SimulationTally(const SimulationTables& tables)
    : tables_(&tables), counts_(tables.combos.size(), 0), lastOfKey_(tables.keys.size(), -1),
      featured_(tables.combos.size(), 0) {
  firstSeen_.reserve(tables.combos.size());
  std::vector<int> combosOfKey(tables.keys.size(), 0);
  for (const auto& combo : tables.combos) ++combosOfKey[combo.key];
  for (const auto& combo : tables.combos) sharedKey_.push_back(combosOfKey[combo.key] > 1 ? combo.key : -1);
  // Under the reference rules comboFeatures is empty and the flags stay 0, which keeps awarded
  // from indexing it.
  for (std::size_t c = 0; c < tables.comboFeatures.size(); ++c) featured_[c] = tables.comboFeatures[c].any();
  features.jackpotHits.assign(static_cast<std::size_t>(tables.meters), 0);
}

void SimulationTally::awarded(int combo) {
  const SimulationTables::ComboFeature& f = tables_->comboFeatures[combo];
  spinAwarded_ = true;
  spinFigures_[0] += f.freeSpins;
  // OR, not a sum: two wins that start the bonus game still leave 1.
  spinFigures_[1] = spinFigures_[1] | static_cast<std::int64_t>(f.bonusGame);
  if (f.meter >= 0) {
    spinFigures_[2] += f.jackpotExtra;
    // Hits are counted at once, as they do not depend on the spin's pay.
    ++features.jackpotHits[static_cast<std::size_t>(f.meter)];
  }
}

// Clears the figures as well, or the next spin with an award would start from this one's.
void SimulationTally::closeAwards(std::int64_t pay) {
  features.addSpin(pay, spinFigures_);
  spinFigures_ = {};
  spinAwarded_ = false;
}

// Both tallies have to be between spins: awards not yet closed are not carried over.
void SimulationTally::merge(const SimulationTally& other) {
  // Must run before the counts are added, since a count of 0 is what marks a kind as new here.
  // Kinds 0, 3 here and 3, 5 there give 0, 3, 5.
  for (int combo : other.firstSeen_) {
    if (counts_[combo] == 0) firstSeen_.push_back(combo);
  }
  for (std::size_t c = 0; c < counts_.size(); ++c) counts_[c] += other.counts_[c];
  for (std::size_t k = 0; k < lastOfKey_.size(); ++k) {
    if (other.lastOfKey_[k] >= 0) lastOfKey_[k] = other.lastOfKey_[k];
  }
  features.merge(other.features);
  spins += other.spins;
  totalwon += other.totalwon;
  totalwonSquared += other.totalwonSquared;
  scatterStops += other.scatterStops;
  largestWin = std::max(largestWin, other.largestWin);
}

// The order of the words is the format: fromWords reads them in exactly this order, so the two
// have to change together.
std::vector<std::int64_t> SimulationTally::toWords() const {
  std::vector<std::int64_t> w{spins, totalwon};
  pushWide(w, totalwonSquared);
  // The length of firstSeen_ is written because it varies; the sizes of the counts, keys and
  // jackpot hits follow from the tables.
  w.insert(w.end(), {scatterStops, largestWin, static_cast<std::int64_t>(firstSeen_.size())});
  w.insert(w.end(), counts_.begin(), counts_.end());
  w.insert(w.end(), firstSeen_.begin(), firstSeen_.end());
  w.insert(w.end(), lastOfKey_.begin(), lastOfKey_.end());
  w.insert(w.end(), features.sum.begin(), features.sum.end());
  for (const __int128 v : features.withPay) pushWide(w, static_cast<unsigned __int128>(v));
  for (const __int128 v : features.products) pushWide(w, static_cast<unsigned __int128>(v));
  w.insert(w.end(), features.jackpotHits.begin(), features.jackpotHits.end());
  return w;
}

// Starts from an empty tally of the tables, which sizes the arrays and rebuilds what is not
// written. Words after the tally are left for the next read; after a throw, at may already have
// moved.
SimulationTally SimulationTally::fromWords(const SimulationTables& tables, const std::vector<std::int64_t>& words,
                                           std::size_t& at) {
  SimulationTally t(tables);
  auto take = [&]() {
    if (at >= words.size()) throw std::invalid_argument("a tally ends early");
    return words[at++];
  };
  t.spins = take();
  t.totalwon = take();
  t.totalwonSquared = takeWide(take);
  t.scatterStops = take();
  t.largestWin = take();
  const std::int64_t seen = take();
  if (seen < 0 || seen > static_cast<std::int64_t>(t.counts_.size())) throw std::invalid_argument("a tally's rows do not fit");
  for (auto& c : t.counts_) c = take();
  for (std::int64_t i = 0; i < seen; ++i) {
    const std::int64_t combo = take();
    // Checked here because merge and rows use these numbers as indexes.
    if (combo < 0 || combo >= static_cast<std::int64_t>(t.counts_.size())) throw std::invalid_argument("a tally names no row");
    t.firstSeen_.push_back(static_cast<int>(combo));
  }
  for (auto& k : t.lastOfKey_) {
    const std::int64_t combo = take();
    if (combo < -1 || combo >= static_cast<std::int64_t>(t.counts_.size())) throw std::invalid_argument("a tally names no row");
    k = static_cast<int>(combo);
  }
  for (auto& v : t.features.sum) v = take();
  for (auto& v : t.features.withPay) v = static_cast<__int128>(takeWide(take));
  for (auto& v : t.features.products) v = static_cast<__int128>(takeWide(take));
  for (auto& hits : t.features.jackpotHits) hits = take();
  return t;
}

ResultCountMap SimulationTally::rows() const {
  ResultCountMap rows;
  const auto& combos = tables_->combos;
  for (int first : firstSeen_) {
    const int key = combos[first].key;
    const SimulationTables::Key& k = tables_->keys[key];
    const std::string name = ResultCountMap::key(k.name, k.matches);
    // Another combo of the same key has already made this row and added up all its combos.
    if (rows.find(name)) continue;
    ResultCount& row = rows[name];
    row.name = k.name;
    row.matches = k.matches;
    for (std::size_t c = 0; c < combos.size(); ++c) {
      if (combos[c].key != key) continue;
      row.occurenceCount += counts_[c];
      row.winTotal += counts_[c] * combos[c].pay;
    }
    // A key with a single combo is never noted in lastOfKey_, and there first is that combo.
    const int last = lastOfKey_[key] >= 0 ? lastOfKey_[key] : first;
    // In multiples of the bet, less the stake: pay 10 at bet 2 gives 4, the loss row -1. Pays are
    // table entries times the bet, so the division leaves no remainder.
    row.net = combos[last].pay / tables_->bet - 1;
  }
  return rows;
}

}  // namespace slots
