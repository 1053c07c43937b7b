#include "engine/simulation/ExactReturn.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstdint>
#include <map>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/outcome/SpinEvaluator.h"
#include "engine/simulation/ExactHitFrequency.h"
#include "engine/simulation/ReelColumnModel.h"
#include "engine/simulation/SimulationLimits.h"
#include "engine/simulation/SimulationTables.h"

namespace slots {

namespace {

constexpr std::size_t maxScatterStates = 4000000;

// Grid counts followed by a DP's own state, as one map key.
using Key = std::vector<std::int64_t>;

std::vector<int> gridPart(const Key& key, std::size_t bound) {
  return std::vector<int>(key.begin(), key.begin() + static_cast<std::ptrdiff_t>(bound));
}

class Calculation {
 public:
  Calculation(const SlotConfig& c, const SimulationSettings& s)
      : c_(c), t_(c, s), model_(t_), game_(s.rules == SimulationRules::game),
        bound_(game_ ? 0 : model_.boundTotals().size()),
        comboPerSpin_(t_.combos.size(), 0.0), comboPaid_(t_.combos.size(), 0.0), comboScatter_(t_.combos.size(), 0) {
    for (int s = 0; s < static_cast<int>(c.symbolSets.size()); ++s) {
      if (c.symbolSets[s].typeofSet == SetsType::scatter) {
        scatterSets_.push_back(s);
        tableLength_.push_back(static_cast<int>(c.setPays[s].pays.size()));
      }
    }
    for (int combo : t_.scatterCombo) {
      if (combo >= 0) comboScatter_[combo] = 1;
    }
    // The bound below needs spins that can forget the past whatever stood on the reels; a
    // lower linked part left at the top forces the next spin's first cell.
    if (model_.reelsApproximated() &&
        std::any_of(t_.forcedAbove.begin(), t_.forcedAbove.end(), [](int above) { return above >= 0; })) {
      throw std::invalid_argument(
          "under the game's rules a total limit that can bind together with linked symbols is beyond the "
          "calculation: use simulate");
    }
  }

  ExactResult run(const SimulationSettings& settings, const ExactReturn::Progress& progress) {
    ExactResult r;
    r.settings = settings;
    r.bet = t_.bet;
    const double totalBet = static_cast<double>(t_.linesPlayed) * t_.bet;
    std::vector<double> linePaid(t_.linesPlayed, 0.0);
    for (int l = 0; l < t_.linesPlayed; ++l) {
      linePaid[l] = line(l);
      if (progress) progress(0.5 * (l + 1) / t_.linesPlayed);
    }
    const double scatterPaid = scatters(r);
    if (progress) progress(0.5);

    for (double paid : linePaid) {
      r.lineReturns.push_back(100.0 * paid / totalBet);
      r.lineReturnPercent += r.lineReturns.back();
    }
    r.scatterReturnPercent = 100.0 * scatterPaid / totalBet;
    r.returnPercent = r.lineReturnPercent + r.scatterReturnPercent;
    for (std::size_t s = 0; s < setPaid_.size(); ++s) {
      if (setPaid_[s] > 0.0) r.setReturns.emplace_back(c_.symbolSetNames[s], 100.0 * setPaid_[s] / totalBet);
    }
    std::stable_sort(r.setReturns.begin(), r.setReturns.end(), [](const auto& a, const auto& b) { return a.second > b.second; });

    const ExactHitFrequency hit = exactHitFrequency(t_, model_, scatterCaps(), [&](double d) {
      if (progress) progress(0.5 + 0.5 * d);
    });
    r.hitFrequency = hit.value;
    r.hitFrequencyNote = hit.note;
    rows(r, totalBet);
    if (model_.reelsApproximated()) bound(r, totalBet);
    return r;
  }

 private:
  // The odds of the cell a line crosses on a reel, as the line sets it runs for, with the grid's
  // counts after the reel.
  std::map<std::pair<std::vector<int>, std::uint64_t>, double> cellOdds(int reel, const std::vector<int>& grid, int row) {
    std::map<std::pair<std::vector<int>, std::uint64_t>, double> odds;
    for (const auto& column : model_.columns(reel, grid)) {
      std::vector<int> after = grid;
      if (bound_ > 0) {
        const std::vector<int> counts = model_.countsOf(column.pattern);
        for (std::size_t b = 0; b < bound_; ++b) after[b] += counts[b];
      }
      const int cell = column.pattern[row];
      if (cell >= 0) {
        odds[{after, t_.lineMatch[cell]}] += column.probability;
      } else {
        for (const auto& [s, q] : model_.ordinary(reel)) odds[{after, t_.lineMatch[s]}] += column.probability * q;
      }
    }
    return odds;
  }

  // The expected pay of one line, in credits; fills the rows its wins are recorded in.
  double line(int l) {
    const int length = t_.lineLength[l];
    const int* cells = t_.lineCells.data() + l * t_.longestLine;
    // The state: the grid's counts, then the sets still running after each reel.
    std::map<Key, double> states{{Key(bound_, 0), 1.0}};
    double paid = 0.0;
    for (int k = 0; k < length && !states.empty(); ++k) {
      std::map<Key, double> next;
      for (const auto& [key, p] : states) {
        const std::uint64_t before = key.size() > bound_ ? static_cast<std::uint64_t>(key.back()) : t_.lineSets;
        for (const auto& [cell, q] : cellOdds(k, gridPart(key, bound_), cells[k] - k * t_.height)) {
          const std::uint64_t running = before & cell.second;
          std::vector<std::uint64_t> runs;
          for (std::size_t i = bound_; i < key.size(); ++i) runs.push_back(static_cast<std::uint64_t>(key[i]));
          runs.push_back(running);
          if (running == 0 || k == length - 1) {
            paid += finishLine(runs, p * q);
            continue;
          }
          Key longer(cell.first.begin(), cell.first.end());
          for (std::uint64_t m : runs) longer.push_back(static_cast<std::int64_t>(m));
          next[longer] += p * q;
        }
      }
      states = std::move(next);
    }
    return paid;
  }

  // The line's wins for these runs (the sets running after each reel), recorded as the
  // simulators record them; returns the expected pay they add.
  double finishLine(const std::vector<std::uint64_t>& runs, double p) {
    const int length = static_cast<int>(runs.size());
    const int width = t_.longestLine + 1;
    int bestPay = 0, bestRun = 0, bestCombo = -1, bestSet = -1;
    for (std::uint64_t sets = runs.front(); sets; sets &= sets - 1) {
      const int s = std::countr_zero(sets);
      int run = 0;
      while (run < length && (runs[run] >> s & 1u)) ++run;
      const int at = s * width + run;
      if (t_.runPay[at] < 1) continue;
      if (!game_) comboPerSpin_[t_.runCombo[at]] += p;
      if (run >= bestRun && t_.runPay[at] > bestPay) {
        bestPay = t_.runPay[at];
        bestRun = run;
        bestCombo = t_.runCombo[at];
        bestSet = s;
      }
    }
    if (bestCombo < 0) return 0.0;
    if (game_) comboPerSpin_[bestCombo] += p;
    comboPaid_[bestCombo] += p * bestPay;
    if (setPaid_.size() < c_.symbolSets.size()) setPaid_.assign(c_.symbolSets.size(), 0.0);
    setPaid_[bestSet] += p * bestPay;
    return p * bestPay;
  }

  // Per scatter set, the counts that need telling apart: 0 .. the table (and up to 2, which
  // pays nothing and stops nothing wherever the table ends), and one past them.
  std::vector<int> scatterCaps() const {
    std::vector<int> caps;
    for (int length : tableLength_) {
      caps.push_back(std::min(t_.visibleCells, std::max(length, SpinEvaluator::kScatterThreshold - 1) + 1));
    }
    return caps;
  }

  std::vector<int> scatterMembership(int symbol) const {
    std::vector<int> in(t_.scatterSets, 0);
    for (int j = 0; j < t_.scatterSets; ++j) {
      in[j] = static_cast<int>(t_.scatterAdd[symbol * t_.scatterWords + j / SimulationTables::lanesPerWord] >>
                                   (16 * (j % SimulationTables::lanesPerWord)) & 1u);
    }
    return in;
  }

  // The scatter counts of one reel's window, with the grid's counts after the reel.
  std::map<std::pair<std::vector<int>, std::vector<int>>, double> windowOdds(int reel, const std::vector<int>& grid) {
    // The ordinary cells of a window add independently: their sum for 0 .. rows cells.
    std::map<std::vector<int>, double> one;
    for (const auto& [s, q] : model_.ordinary(reel)) one[scatterMembership(s)] += q;
    const int rows = t_.visibleEnd - t_.visibleBegin;
    std::vector<std::map<std::vector<int>, double>> ordinarySum(rows + 1);
    ordinarySum[0][std::vector<int>(t_.scatterSets, 0)] = 1.0;
    for (int n = 1; n <= rows; ++n) {
      for (const auto& [a, p] : ordinarySum[n - 1]) {
        for (const auto& [b, q] : one) {
          std::vector<int> sum = a;
          for (int j = 0; j < t_.scatterSets; ++j) sum[j] += b[j];
          ordinarySum[n][sum] += p * q;
        }
      }
    }
    std::map<std::pair<std::vector<int>, std::vector<int>>, double> odds;
    for (const auto& column : model_.columns(reel, grid)) {
      std::vector<int> after = grid;
      if (bound_ > 0) {
        const std::vector<int> counts = model_.countsOf(column.pattern);
        for (std::size_t b = 0; b < bound_; ++b) after[b] += counts[b];
      }
      std::vector<int> fixed(t_.scatterSets, 0);
      int ordinaryCells = 0;
      for (int row = t_.visibleBegin; row < t_.visibleEnd; ++row) {
        const int cell = column.pattern[row];
        if (cell < 0) {
          ++ordinaryCells;
          continue;
        }
        const std::vector<int> in = scatterMembership(cell);
        for (int j = 0; j < t_.scatterSets; ++j) fixed[j] += in[j];
      }
      for (const auto& [added, q] : ordinarySum[ordinaryCells]) {
        std::vector<int> counts = fixed;
        for (int j = 0; j < t_.scatterSets; ++j) counts[j] += added[j];
        odds[{after, counts}] += column.probability * q;
      }
    }
    return odds;
  }

  // The expected scatter pay of a spin, in credits; fills the scatter rows and counts.
  double scatters(ExactResult& r) {
    if (t_.scatterSets == 0) return 0.0;
    const std::vector<int> caps = scatterCaps();
    std::map<Key, double> states{{Key(bound_ + t_.scatterSets, 0), 1.0}};
    for (int reel = 0; reel < t_.reels; ++reel) {
      std::map<Key, double> next;
      for (const auto& [key, p] : states) {
        for (const auto& [odds, q] : windowOdds(reel, gridPart(key, bound_))) {
          Key longer(odds.first.begin(), odds.first.end());
          for (int j = 0; j < t_.scatterSets; ++j) {
            longer.push_back(std::min<std::int64_t>(caps[j], key[bound_ + j] + odds.second[j]));
          }
          next[longer] += p * q;
        }
      }
      if (next.size() > maxScatterStates) {
        throw std::invalid_argument("the scatter counts of the reels make more than " + std::to_string(maxScatterStates) +
                                    " combinations: too many to work through exactly");
      }
      states = std::move(next);
    }
    const int counts = t_.visibleCells + 1;
    for (int j = 0; j < t_.scatterSets; ++j) {
      r.scatterCounts.push_back({c_.symbolSetNames[scatterSets_[j]], std::vector<double>(tableLength_[j] + 1, 0.0), 0.0});
    }
    std::vector<std::int64_t> shown;
    for (int j = 0; j < t_.scatterSets; ++j) shown.push_back(mostShown(j));
    double paid = 0.0;
    for (const auto& [key, p] : states) {
      for (int j = 0; j < t_.scatterSets; ++j) {
        const auto count = static_cast<int>(key[bound_ + j]);
        ExactScatterCounts& shown = r.scatterCounts[j];
        (count <= tableLength_[j] ? shown.probability[count] : shown.pastTable) += p;
      }
      for (int j = 0; j < t_.scatterSets; ++j) {
        const int at = j * counts + static_cast<int>(key[bound_ + j]);
        if (game_ && t_.scatterStops[at]) {
          // A count the limits rule out comes only from taking the reels as independent, which
          // the bound covers: no spin of the machine shows it.
          if (key[bound_ + j] <= shown[j]) r.scatterTableStops += p;
          break;
        }
        paid += p * t_.scatterPay[at];
        if (t_.scatterCombo[at] >= 0) {
          comboPerSpin_[t_.scatterCombo[at]] += p;
          comboPaid_[t_.scatterCombo[at]] += p * t_.scatterPay[at];
        }
      }
    }
    return paid;
  }

  // The most cells of scatter set j that the limits let stand in the window at once.
  std::int64_t mostShown(int j) const {
    const int rows = t_.visibleEnd - t_.visibleBegin;
    std::int64_t cells = 0, cap = 0;
    std::vector<int> members;
    for (int s = 0; s < t_.symbols; ++s) {
      if (scatterMembership(s)[j]) members.push_back(s);
    }
    for (int reel = 0; reel < t_.reels; ++reel) {
      std::int64_t onReel = 0;
      for (int s : members) onReel += std::min(t_.perReelLimit[s], rows);
      cells += std::min<std::int64_t>(onReel, rows);
    }
    for (int s : members) cap += t_.totalLimit[s] == SimulationTables::unlimited ? cells : t_.totalLimit[s];
    return std::min(cells, cap);
  }

  // The result rows by name and count, as a simulated run shows them.
  void rows(ExactResult& r, double totalBet) const {
    std::map<int, ExactRow> byKey;
    for (std::size_t combo = 1; combo < t_.combos.size(); ++combo) {
      const int key = t_.combos[combo].key;
      ExactRow& row = byKey[key];
      row.name = t_.keys[key].name;
      row.matches = t_.keys[key].matches;
      row.scatter = comboScatter_[combo];
      row.perSpin += comboPerSpin_[combo];
      row.returnPercent += 100.0 * comboPaid_[combo] / totalBet;
    }
    for (auto& [key, row] : byKey) {
      if (row.perSpin <= 0.0) continue;
      row.probability = row.perSpin / t_.linesPlayed;
      r.rows.push_back(row);
    }
    if (r.hitFrequency) {
      r.rows.push_back({"Loss", 0, false, 1.0 - *r.hitFrequency, (1.0 - *r.hitFrequency) / t_.linesPlayed, 0.0});
    }
    std::stable_sort(r.rows.begin(), r.rows.end(), [](const ExactRow& a, const ExactRow& b) {
      return a.returnPercent != b.returnPercent ? a.returnPercent > b.returnPercent : a.perSpin > b.perSpin;
    });
  }

  // Game rules with a binding total limit: the reels were taken as independent. The real chain
  // and that one part only where, in a spin, a draw accepts a bound symbol while the grid
  // already holds its limit (chance at most missed per spin, summed over draws). Every spin
  // forgets the past with chance at least allOrdinary (all its draws land on ordinary symbols at
  // the first try), so the long-run mixes differ by at most missed / allOrdinary, and a spin's
  // pay by that times the most a spin can pay.
  void bound(ExactResult& r, double totalBet) {
    const auto& bound = model_.boundTotals();
    // Per reel and bound symbol: the distribution of its count on the reel.
    std::vector<std::vector<std::vector<double>>> count(t_.reels);
    for (int reel = 0; reel < t_.reels; ++reel) {
      count[reel].assign(bound.size(), std::vector<double>(t_.height + 1, 0.0));
      for (const auto& column : model_.columns(reel, {})) {
        const std::vector<int> n = model_.countsOf(column.pattern);
        for (std::size_t b = 0; b < bound.size(); ++b) count[reel][b][n[b]] += column.probability;
      }
    }
    double missed = 0.0, allOrdinary = 1.0;
    for (int reel = 0; reel < t_.reels; ++reel) {
      allOrdinary *= model_.allOrdinaryChance(reel);
      const auto& accepted = model_.acceptedWhileHolding(reel);
      for (std::size_t b = 0; b < bound.size(); ++b) {
        // The other reels' total of the symbol: independent of this reel in the chain used.
        std::vector<double> others{1.0};
        for (int o = 0; o < t_.reels; ++o) {
          if (o == reel) continue;
          std::vector<double> sum(others.size() + t_.height, 0.0);
          for (std::size_t a = 0; a < others.size(); ++a) {
            for (int n = 0; n <= t_.height; ++n) sum[a + n] += others[a] * count[o][b][n];
          }
          others = std::move(sum);
        }
        const int limit = t_.totalLimit[bound[b]];
        for (int held = 0; held <= t_.height; ++held) {
          double atLimit = 0.0;
          for (std::size_t a = 0; a < others.size(); ++a) {
            if (static_cast<int>(a) + held >= limit) atLimit += others[a];
          }
          missed += accepted[b][held] * atLimit;
        }
      }
    }
    double mostPaid = 0.0;
    for (int l = 0; l < t_.linesPlayed; ++l) mostPaid += *std::max_element(t_.runPay.begin(), t_.runPay.end());
    for (int j = 0; j < t_.scatterSets; ++j) {
      const auto first = t_.scatterPay.begin() + j * (t_.visibleCells + 1);
      mostPaid += *std::max_element(first, first + t_.visibleCells + 1);
    }
    const double apart = std::min(1.0, missed / allOrdinary);
    r.chanceError = apart;
    r.mostPaid = mostPaid;
    r.maxError = 100.0 * apart * mostPaid / totalBet;
    std::string symbols;
    for (int s : bound) symbols += (symbols.empty() ? "" : ", ") + std::to_string(s);
    r.approximations.push_back(
        "the total limit (clampTotal) of symbol " + symbols +
        " can bind, which ties the kept columns of the reels together; the reels are worked out as if independent: "
        "the expected number of draws per spin that meet that limit is at most " + fmt::format("{:.3g}", missed) +
        ", and every spin forgets the reels' past with a chance of at least " + fmt::format("{:.3g}", allOrdinary));
    if (r.hitFrequency) {
      r.hitFrequencyNote = "off by at most " + fmt::format("{:.3g}", apart) + " for the same reason as the return";
    }
  }

  const SlotConfig& c_;
  SimulationTables t_;
  ReelColumnModel model_;
  bool game_;
  std::size_t bound_;  // grid counts carried along (reference rules only)
  std::vector<int> scatterSets_, tableLength_;
  std::vector<double> comboPerSpin_, comboPaid_, setPaid_;
  std::vector<std::uint8_t> comboScatter_;
};

}  // namespace

std::vector<std::string> ExactReturn::check(const SlotConfig& config, const SimulationSettings& settings) {
  SimulationSettings run = settings;
  run.spins = 1;  // the limits of a run; the calculation plays no spins
  run.threads = 1;
  std::vector<std::string> problems = SimulationLimits::check(config, run);
  if (config.symbolSets.size() > static_cast<std::size_t>(SimulationTables::maxSets)) {
    problems.push_back("the calculation takes up to " + std::to_string(SimulationTables::maxSets) +
                       " symbol sets, the machine has " + std::to_string(config.symbolSets.size()));
  }
  return problems;
}

ExactResult ExactReturn::calculate(const SlotConfig& config, const SimulationSettings& settings, const Progress& progress) {
  if (const auto problems = check(config, settings); !problems.empty()) {
    std::string message = "the calculation cannot run: ";
    for (std::size_t i = 0; i < problems.size(); ++i) message += (i > 0 ? "; " : "") + problems[i];
    throw std::invalid_argument(message);
  }
  const auto started = std::chrono::steady_clock::now();
  Calculation calculation(config, settings);
  ExactResult result = calculation.run(settings, progress);
  result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  return result;
}

}  // namespace slots
