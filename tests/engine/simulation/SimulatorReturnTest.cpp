// The simulated return of a machine without limits lies within its confidence interval of the
// exact return, worked out here by enumeration (independently of ExactReturn, which must agree): a reel's column is a chain of draws (each cell
// drawn from the weights, except the cell above a lower linked part, which the running machine
// forces to its link), so a cell alone follows the chain's stationary distribution and the
// scatters of one reel's window follow the chain itself. Lines cross one cell per reel, and
// reels are independent, so a line's pay is enumerated over every symbol combination.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/simulation/ExactReturn.h"
#include "engine/simulation/FastSimulator.h"
#include "tests/engine/simulation/SimulatorMachines.h"

namespace slots {

// gtest finds a printer for a parameter beside its type.
void PrintTo(SimulationRules rules, std::ostream* os) { *os << rulesName(rules); }

namespace {

using Distribution = std::vector<double>;

class EnumeratedReturn {
 public:
  EnumeratedReturn(const SlotConfig& c, SimulationRules rules) : c_(c), rules_(rules), symbols_(static_cast<int>(c.symbolFrequencies.size())) {}

  double percent() const {
    const int lines = static_cast<int>(c_.lines.size());
    double expected = 0.0;
    for (int l = 0; l < lines; ++l) expected += expectedLinePay(c_.lines[l].positions);
    for (std::size_t s = 0; s < c_.symbolSets.size(); ++s) {
      if (c_.symbolSets[s].typeofSet == SetsType::scatter) expected += expectedScatterPay(s);
    }
    return 100.0 * expected / lines;  // bet 1 per line
  }

 private:
  bool game() const { return rules_ == SimulationRules::game; }
  const SlotSymbolInfo& info(int s) const { return c_.symbolInfo[s]; }
  bool lowerPart(int s) const { return info(s).linked && info(s).linkPosition != LinkPosition::Top; }

  // The draw of one cell: weights of the symbols that may be accepted, renormalised.
  Distribution draw() const {
    Distribution q(symbols_, 0.0);
    double total = 0.0;
    for (int s = 0; s < symbols_; ++s) {
      const bool accepted = info(s).active && !(info(s).linked && info(s).linkPosition != LinkPosition::Bottom);
      if (accepted) total += q[s] = c_.symbolFrequencies[s];
    }
    for (double& p : q) p /= total;
    return q;
  }

  Distribution next(const Distribution& from) const {
    const Distribution q = draw();
    Distribution to(symbols_, 0.0);
    for (int x = 0; x < symbols_; ++x) {
      if (game() && lowerPart(x)) {
        to[info(x).link] += from[x];
      } else {
        for (int y = 0; y < symbols_; ++y) to[y] += from[x] * q[y];
      }
    }
    return to;
  }

  Distribution stationary() const {
    Distribution pi = draw();
    for (int i = 0; i < 2000; ++i) {
      const Distribution n = next(pi);
      Distribution mixed(symbols_);
      for (int s = 0; s < symbols_; ++s) mixed[s] = (pi[s] + n[s]) / 2;  // damped: the chain may be periodic
      pi = mixed;
    }
    return pi;
  }

  int bestPay(const std::vector<int>& cells) const {
    int best = 0, bestRun = 0;
    for (std::size_t s = 0; s < c_.symbolSets.size(); ++s) {
      const SymbolSet& set = c_.symbolSets[s];
      if (game() && set.typeofSet == SetsType::scatter) continue;
      int run = 0;
      for (int symbol : cells) {
        const bool member = std::count(set.symbols.begin(), set.symbols.end(), symbol) > 0;
        if (!member && !(info(symbol).isWild && set.allowWilds && !set.symbols.empty())) break;
        ++run;
      }
      if (run == 0) continue;
      const int pay = c_.setPays[s].pays[run - 1];
      if (run >= bestRun && pay > best) {
        best = pay;
        bestRun = run;
      }
    }
    return best;
  }

  double expectedLinePay(const std::vector<int>& positions) const {
    const Distribution pi = stationary();
    std::vector<int> cells(positions.size());
    double expected = 0.0;
    std::function<void(std::size_t, double)> walk = [&](std::size_t k, double p) {
      if (k == cells.size()) {
        expected += p * bestPay(cells);
        return;
      }
      for (int s = 0; s < symbols_; ++s) {
        if (pi[s] == 0.0) continue;
        cells[k] = s;
        walk(k + 1, p * pi[s]);
      }
    };
    walk(0, 1.0);
    return expected;
  }

  double expectedScatterPay(std::size_t set) const {
    const auto& members = c_.symbolSets[set].symbols;
    const int visible = c_.reelHeight - 2 * c_.reelIndent;
    // One reel: (last symbol, count) over the window's cells in the order they are drawn.
    std::vector<Distribution> byState(symbols_, Distribution(visible + 1, 0.0));
    const Distribution pi = stationary();
    for (int s = 0; s < symbols_; ++s) byState[s][0] = pi[s];
    for (int cell = 0; cell < visible; ++cell) {
      std::vector<Distribution> after(symbols_, Distribution(visible + 1, 0.0));
      for (int x = 0; x < symbols_; ++x) {
        Distribution from(symbols_, 0.0);
        from[x] = 1.0;
        const Distribution to = next(from);
        for (int y = 0; y < symbols_; ++y) {
          const int add = std::count(members.begin(), members.end(), y) > 0;
          for (int n = 0; n + add <= visible; ++n) after[y][n + add] += byState[x][n] * to[y];
        }
      }
      byState = after;
    }
    Distribution reel(visible + 1, 0.0);
    for (const auto& d : byState) {
      for (int n = 0; n <= visible; ++n) reel[n] += d[n];
    }
    Distribution count{1.0};
    for (int r = 0; r < c_.numberOfReels; ++r) {
      Distribution sum(count.size() + visible, 0.0);
      for (std::size_t a = 0; a < count.size(); ++a) {
        for (int b = 0; b <= visible; ++b) sum[a + b] += count[a] * reel[b];
      }
      count = sum;
    }
    const auto& pays = c_.setPays[set].pays;
    double expected = 0.0;
    for (std::size_t n = game() ? 3 : 1; n < count.size() && n <= pays.size(); ++n) expected += count[n] * pays[n - 1];
    return expected;
  }

  const SlotConfig& c_;
  SimulationRules rules_;
  int symbols_;
};

class SimulatedReturn : public ::testing::TestWithParam<SimulationRules> {};

TEST_P(SimulatedReturn, LiesWithinItsConfidenceIntervalOfTheExactReturn) {
  TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
  const SlotConfig config = simtest::machineFile("sim-plain.json", catalogue).slot;
  SimulationSettings settings;
  settings.rules = GetParam();
  settings.spins = 4000000;
  settings.linesPlayed = static_cast<int>(config.lines.size());
  settings.seed = 7;
  settings.threads = 4;
  const SimulationResult result = FastSimulator::run(config, settings);
  const double exact = EnumeratedReturn(config, GetParam()).percent();
  const auto [low, high] = result.returnCI95();
  EXPECT_LT(high - low, 1.0);  // a meaningful interval: under a percentage point wide
  EXPECT_LE(low, exact);
  EXPECT_GE(high, exact);
  RecordProperty("exact", std::to_string(exact));
  RecordProperty("simulated", std::to_string(result.returnPercent()));
}

// The calculation, worked out its own way (column patterns, reel by reel), gives the same figure.
TEST_P(SimulatedReturn, EqualsTheCalculatedReturn) {
  TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
  const SlotConfig config = simtest::machineFile("sim-plain.json", catalogue).slot;
  SimulationSettings settings;
  settings.rules = GetParam();
  settings.linesPlayed = static_cast<int>(config.lines.size());
  const ExactResult calculated = slots::ExactReturn::calculate(config, settings);
  EXPECT_NEAR(calculated.returnPercent, EnumeratedReturn(config, GetParam()).percent(), 1e-9);
  EXPECT_EQ(calculated.maxError, 0.0);
}

INSTANTIATE_TEST_SUITE_P(, SimulatedReturn, ::testing::Values(SimulationRules::reference, SimulationRules::game),
                         [](const auto& info) { return std::string(rulesName(info.param)); });

TEST(EnumeratedReturn, TheRulesDifferOnThisMachine) {
  // Scatter pays from 1 and along the lines, and lone tall bottoms, make the reference return
  // differ from the game's: the comparison above tells them apart.
  TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
  const SlotConfig config = simtest::machineFile("sim-plain.json", catalogue).slot;
  EXPECT_GT(std::abs(EnumeratedReturn(config, SimulationRules::reference).percent() -
                     EnumeratedReturn(config, SimulationRules::game).percent()),
            3.0);
}

}  // namespace
}  // namespace slots
