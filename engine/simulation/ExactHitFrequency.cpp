/*
 * Moves a probability distribution over grid states from reel to reel, starting at reel 0. A state
 * is one flat key: the grid's counts of limited symbols, a mask of live sets per line and a capped
 * count per scatter set, so histories with the same future merge. Each reel's columns, reduced to
 * what the evaluation can tell apart, are applied to the states. Probability joins the hit total
 * once a line win is certain, and the scatter counts judge the remainder after the last reel.
 */
#include "engine/simulation/ExactHitFrequency.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <unordered_map>

namespace slots {

namespace {

constexpr double maxWork = 3e7;  // state and column pairs worked through, over all reels
constexpr std::size_t maxColumns = 200000;

using Key = std::vector<std::int64_t>;
struct KeyHash {
  std::size_t operator()(const Key& k) const {
    std::uint64_t h = 1469598103934665603ull;
    for (std::int64_t v : k) h = (h ^ static_cast<std::uint64_t>(v)) * 1099511628211ull;
    return static_cast<std::size_t>(h);
  }
};

// A cell as the evaluation sees it: the line sets it runs for and the scatter sets it counts for.
struct CellClass {
  std::uint64_t lines = 0;
  std::uint64_t scatters = 0;
  auto operator<=>(const CellClass&) const = default;
};

class HitCount {
 public:
  // Holds references to its three arguments, so they must outlive it. Under the game's rules
  // bound_ is 0: no grid counts are carried and each reel needs one memo entry.
  HitCount(const SimulationTables& t, ReelColumnModel& model, const std::vector<int>& caps)
      : t_(t), model_(model), caps_(caps), bound_(t.rules == SimulationRules::game ? 0 : model.boundTotals().size()) {
    for (int s = 0; s < t.symbols; ++s) {
      CellClass c{t.lineMatch[s], 0};
      for (int j = 0; j < t.scatterSets; ++j) {
        // Each scatter set has a 16-bit lane whose lowest bit marks membership; with two or more
        // lanes per word, set 1 is read by shifting the symbol's first word right by 16.
        if (t.scatterAdd[s * t.scatterWords + j / SimulationTables::lanesPerWord] >>
                (16 * (j % SimulationTables::lanesPerWord)) & 1u) {
          c.scatters |= std::uint64_t{1} << j;
        }
      }
      classOf_.push_back(c);
    }
    rows_.resize(t.reels);
    for (int r = 0; r < t.reels; ++r) {
      // lineCells counts cells reel by reel: with height 5, cell 13 on reel 2 is row 3. The set
      // removes duplicates and sorts, which the binary search in step relies on.
      std::set<int> used;
      for (int row = t.visibleBegin; row < t.visibleEnd; ++row) used.insert(row);
      for (int l = 0; l < t.linesPlayed; ++l) {
        if (r < t.lineLength[l]) used.insert(t.lineCells[l * t.longestLine + r] - r * t.height);
      }
      rows_[r].assign(used.begin(), used.end());
    }
    // The sets that can still pay on a line running k cells: a run of k or longer pays.
    const int runs = t.longestLine + 1;
    stillPays_.assign(t.linesPlayed, std::vector<std::uint64_t>(runs + 1, 0));
    for (int l = 0; l < t.linesPlayed; ++l) {
      for (int k = t.lineLength[l]; k >= 1; --k) {
        // Runs downward so that each entry contains the next: on a five-cell line, a set paying
        // only for three is in entries 1 to 3, and step drops it at 4.
        stillPays_[l][k] = (k < t.lineLength[l] ? stillPays_[l][k + 1] : 0) | t.payingRun[k];
      }
    }
  }

  ExactHitFrequency run(const std::function<void(double)>& progress) {
    const std::size_t lines = static_cast<std::size_t>(t_.linesPlayed);
    std::unordered_map<Key, double, KeyHash> states;
    Key start(bound_ + lines + t_.scatterSets, 0);
    for (std::size_t l = 0; l < lines; ++l) start[bound_ + l] = static_cast<std::int64_t>(t_.lineSets);
    states[start] = 1.0;
    double hit = 0.0, work = 0.0;
    for (int r = 0; r < t_.reels; ++r) {
      std::unordered_map<Key, double, KeyHash> next;
      for (const auto& [key, p] : states) {
        const auto& cols = columns(r, gridOf(key));
        if (!cols) return {std::nullopt, "a reel's window and line cells take more than " + std::to_string(maxColumns) +
                                              " arrangements: too many to work through the whole grid"};
        // Judged as the reel starts, from its first state's columns, so that a refusal is quick.
        if (&key == &states.begin()->first) work += static_cast<double>(cols->size()) * static_cast<double>(states.size());
        if (work > maxWork) {
          return {std::nullopt, "working through the whole grid takes more than " + std::to_string(static_cast<long long>(maxWork)) +
                                    " steps: too many (the return does not need it)"};
        }
        for (const auto& [column, q] : *cols) {
          Key after = key;
          // A win is final, so its probability leaves the states here. Otherwise it is summed
          // under the new key: two paths reaching the same key with 0.02 and 0.03 continue as one
          // state of 0.05.
          if (step(r, column, after)) {
            hit += p * q;
          } else {
            next[after] += p * q;
          }
        }
      }
      states = std::move(next);
      if (progress) progress(static_cast<double>(r + 1) / t_.reels);
    }
    // A line win has made step return true by that line's last reel at the latest, so only scatter
    // pays are left to add and no spin is counted twice.
    for (const auto& [key, p] : states) {
      if (scatterPays(key)) hit += p;
    }
    return {hit, ""};
  }

 private:
  std::vector<int> gridOf(const Key& state) const {
    return std::vector<int>(state.begin(), state.begin() + static_cast<std::ptrdiff_t>(bound_));
  }

  // A reel's columns as the evaluation sees them: the grid's counts after the reel, then the
  // class of every used row. Memoised per reel and grid count; empty when there are too many.
  using Columns = std::vector<std::pair<Key, double>>;
  // The returned reference survives later insertions, because std::map does not move its nodes. A
  // refusal is remembered too, as an empty optional.
  const std::optional<Columns>& columns(int r, const std::vector<int>& grid) {
    auto found = memo_.find({r, grid});
    if (found != memo_.end()) return found->second;
    std::map<Key, double> out;
    bool tooMany = false;
    // A negative pattern cell stands for an independently drawn ordinary symbol. Grouping those
    // symbols by class keeps the expansion small: two such rows with three classes give 9
    // arrangements, however many symbols there are.
    std::map<CellClass, double> ordinary;
    for (const auto& [s, q] : model_.ordinary(r)) ordinary[classOf_[s]] += q;
    for (const auto& column : model_.columns(r, grid)) {
      Key head(grid.begin(), grid.end());
      if (bound_ > 0) {
        const std::vector<int> counts = model_.countsOf(column.pattern);
        for (std::size_t b = 0; b < bound_; ++b) head[b] += counts[b];
      }
      std::vector<std::pair<Key, double>> partial{{head, column.probability}};
      for (int row : rows_[r]) {
        std::vector<std::pair<Key, double>> longer;
        const int cell = column.pattern[row];
        for (const auto& [k, p] : partial) {
          if (cell >= 0) {
            Key e = k;
            e.push_back(static_cast<std::int64_t>(classOf_[cell].lines));
            e.push_back(static_cast<std::int64_t>(classOf_[cell].scatters));
            longer.emplace_back(std::move(e), p);
            continue;
          }
          for (const auto& [c, q] : ordinary) {
            Key e = k;
            e.push_back(static_cast<std::int64_t>(c.lines));
            e.push_back(static_cast<std::int64_t>(c.scatters));
            longer.emplace_back(std::move(e), p * q);
          }
        }
        partial = std::move(longer);
        if (partial.size() > maxColumns) {
          tooMany = true;
          break;
        }
      }
      if (tooMany) break;
      for (auto& [k, p] : partial) out[k] += p;
      if (out.size() > maxColumns) {
        tooMany = true;
        break;
      }
    }
    std::optional<Columns> result;
    if (!tooMany) result = Columns(out.begin(), out.end());
    return memo_.emplace(std::make_pair(r, grid), std::move(result)).first->second;
  }

  // Moves the state past reel r with this column; true when the spin is known to pay.
  bool step(int r, const Key& column, Key& state) const {
    for (std::size_t b = 0; b < bound_; ++b) state[b] = column[b];
    auto classAt = [&](int row) {
      // Works only for rows listed in rows_[r]. With bound_ 1 and rows 1, 2 and 3, row 2 is at
      // position 1, so its two masks are entries 3 and 4 of the column.
      const auto at = std::lower_bound(rows_[r].begin(), rows_[r].end(), row) - rows_[r].begin();
      return CellClass{static_cast<std::uint64_t>(column[bound_ + 2 * at]), static_cast<std::uint64_t>(column[bound_ + 2 * at + 1])};
    };
    for (int l = 0; l < t_.linesPlayed; ++l) {
      auto& running = state[bound_ + l];
      const int length = t_.lineLength[l];
      if (running == 0 || r >= length) continue;
      const std::uint64_t before = static_cast<std::uint64_t>(running);
      const std::uint64_t now = before & classAt(t_.lineCells[l * t_.longestLine + r] - r * t_.height).lines;
      if ((before & ~now) & t_.payingRun[r]) return true;  // a set's run ended where it pays
      if (r == length - 1 && (now & t_.payingRun[length])) return true;
      // Must follow the pay tests. On a line's last reel this leaves 0, since a set paying at full
      // length has already returned, so finished lines look alike and their states merge.
      running = static_cast<std::int64_t>(now & stillPays_[l][r + 1]);
    }
    const std::size_t first = bound_ + t_.linesPlayed;
    for (int row = t_.visibleBegin; row < t_.visibleEnd; ++row) {
      const std::uint64_t in = classAt(row).scatters;
      for (int j = 0; j < t_.scatterSets; ++j) {
        // With a cap of 6, a count of 8 stays at 6, which merges states that pay alike. A cap
        // above visibleCells would make scatterPays read past this set's entries.
        if (in >> j & 1u) state[first + j] = std::min<std::int64_t>(caps_[j], state[first + j] + 1);
      }
    }
    return false;
  }

  bool scatterPays(const Key& state) const {
    const std::size_t first = bound_ + t_.linesPlayed;
    const int counts = t_.visibleCells + 1;
    for (int j = 0; j < t_.scatterSets; ++j) {
      const int at = j * counts + static_cast<int>(state[first + j]);
      // Order matters: under the game's rules a stop ends the evaluation before this set's own pay
      // and before later sets, while an earlier set that pays has already returned true.
      if (t_.rules == SimulationRules::game && t_.scatterStops[at]) return false;
      if (t_.scatterPay[at] > 0) return true;
    }
    return false;
  }

  const SimulationTables& t_;
  ReelColumnModel& model_;
  const std::vector<int>& caps_;
  std::size_t bound_;
  std::vector<CellClass> classOf_;
  std::vector<std::vector<int>> rows_;  // per reel: the rows a line or the window reads, in order
  std::vector<std::vector<std::uint64_t>> stillPays_;
  std::map<std::pair<int, std::vector<int>>, std::optional<Columns>> memo_;
};

}  // namespace

ExactHitFrequency exactHitFrequency(const SimulationTables& tables, ReelColumnModel& model,
                                    const std::vector<int>& scatterCaps, const std::function<void(double)>& progress) {
  return HitCount(tables, model, scatterCaps).run(progress);
}

}  // namespace slots
