// The simulators' own scoring held to the machine's evaluator (SpinEvaluator), grid by grid: the
// fast simulator's spin under the game's rules pays what the evaluator pays, records the same
// wins (each set with its run or scatter count), stops the scatters where the evaluator does and
// awards what the game's features award for them; the calculation, on a machine small enough to
// list every grid, gives what the evaluator makes of each grid weighed by its chance.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/machine/SlotErrors.h"
#include "engine/outcome/FeatureRules.h"
#include "engine/outcome/OutcomeFeatures.h"
#include "engine/outcome/SpinEvaluator.h"
#include "engine/simulation/ExactReturn.h"
#include "engine/simulation/SimulationTables.h"
#include "engine/simulation/SimulationWorker.h"
#include "engine/simulation/WholeGameReturn.h"
#include "tests/engine/simulation/SimulatorMachines.h"

namespace slots {
namespace {

using simtest::addLine;
using simtest::addSet;

// What a grid comes to: its pay by the tables, its wins by "set:count", whether the scatters
// stopped, and what the game's features make of it (free spins, a bonus game, and the credits
// the jackpots' restart values pay beyond the table pays of their wins).
struct Scored {
  std::int64_t pay = 0;
  std::map<std::string, std::int64_t> wins;
  bool scatterStop = false;
  FeatureSums::Figures awards{};
  bool operator==(const Scored&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Scored& s) {
  os << "pay " << s.pay << (s.scatterStop ? ", scatters stopped" : "") << ", free spins " << s.awards[0]
     << ", bonus games " << s.awards[1] << ", jackpot extra " << s.awards[2] << ", wins";
  for (const auto& [key, n] : s.wins) os << ' ' << key << " x" << n;
  return os;
}

// The game's part in scoring, as the game plays the machine file's rules: a jackpot win pays its
// meter at its restart value, and wins award free spins and the bonus game.
class RulesFeatures : public OutcomeFeatures {
 public:
  explicit RulesFeatures(const FeatureRules& rules) : rules_(rules) {}
  std::optional<std::int64_t> price(const SpinWin& win, const Wager& wager) const override {
    const std::optional<int> meter = rules_.jackpotOf(win);
    if (!meter) return std::nullopt;
    return std::int64_t{rules_.jackpots.restartValues[static_cast<std::size_t>(*meter)]} * wager.betPerLine;
  }
  void award(const SpinWin& win, SpinOutcome& outcome) const override {
    outcome.freeSpins += rules_.freeSpinsFor(win);
    if (rules_.startsBonusGame(win)) outcome.bonusGame = true;
  }

 private:
  const FeatureRules& rules_;
};

bool stoppedScatters(const SpinOutcome& outcome) {
  return std::find(outcome.problems.begin(), outcome.problems.end(), std::string(SlotErrors::CLAMP_SCATTER)) !=
         outcome.problems.end();
}

Scored byEvaluator(const SlotConfig& c, const FeatureRules& rules, const Columns& columns, const Wager& wager) {
  const RulesFeatures features(rules);
  const SpinOutcome outcome = SpinEvaluator(c).evaluate(columns, wager, &features);
  Scored s{outcome.tableTotal, {}, stoppedScatters(outcome), {outcome.freeSpins, outcome.bonusGame, outcome.total - outcome.tableTotal}};
  for (const SpinWin& win : outcome.wins) ++s.wins[win.setName + ":" + std::to_string(win.matches)];
  return s;
}

Scored byFastSimulator(const SimulationTables& t, const Columns& columns) {
  SimulationTally tally(t);
  scoreColumns(t, columns, tally);
  Scored s{tally.totalwon, {}, tally.scatterStops > 0, tally.features.sum};
  for (const auto& [key, row] : tally.rows()) {
    if (row.name != "Loss") s.wins[key] = row.occurenceCount;
  }
  return s;
}

// Random grids, most of them from a few symbols each so that long runs, wild lines and large
// scatter counts come up often; a few with empty cells.
std::vector<Columns> randomColumns(const SlotConfig& c, int count, std::uint32_t seed) {
  std::mt19937 random(seed);
  const int symbols = static_cast<int>(c.symbolFrequencies.size());
  std::vector<Columns> grids;
  for (int g = 0; g < count; ++g) {
    std::vector<int> palette;
    const int size = std::uniform_int_distribution<int>(1, 5)(random);
    for (int i = 0; i < size; ++i) palette.push_back(std::uniform_int_distribution<int>(0, symbols - 1)(random));
    if (g % 5 == 0) {
      palette.clear();  // any symbol
      for (int s = 0; s < symbols; ++s) palette.push_back(s);
    }
    if (g % 50 == 0) palette.push_back(-1);
    std::uniform_int_distribution<std::size_t> pick(0, palette.size() - 1);
    Columns columns(static_cast<std::size_t>(c.numberOfReels), std::vector<int>(static_cast<std::size_t>(c.reelHeight)));
    for (auto& column : columns) {
      for (int& cell : column) cell = palette[pick(random)];
    }
    grids.push_back(std::move(columns));
  }
  return grids;
}

Columns filled(const SlotConfig& c, int symbol) {
  return Columns(static_cast<std::size_t>(c.numberOfReels), std::vector<int>(static_cast<std::size_t>(c.reelHeight), symbol));
}

// The edge grids: every cell one symbol (all wilds, all of a scatter set: far past its table),
// every scatter set shown exactly as often as its table goes and once more, filled up with the
// given filler.
std::vector<Columns> edgeColumns(const SlotConfig& c, int filler) {
  std::vector<Columns> grids;
  for (int s = -1; s < static_cast<int>(c.symbolFrequencies.size()); ++s) grids.push_back(filled(c, s));
  for (std::size_t set = 0; set < c.symbolSets.size(); ++set) {
    if (c.symbolSets[set].typeofSet != SetsType::scatter) continue;
    const int symbol = c.symbolSets[set].symbols.front();
    const int length = static_cast<int>(c.setPays[set].pays.size());
    for (const int shown : {length, length + 1}) {
      Columns columns = filled(c, filler);
      int placed = 0;
      for (int row = c.reelIndent; row < c.reelHeight - c.reelIndent; ++row) {
        for (auto& column : columns) {
          if (placed < shown) column[static_cast<std::size_t>(row)] = symbol, ++placed;
        }
      }
      grids.push_back(std::move(columns));
    }
  }
  return grids;
}

// Three reels of two rows, unequal weights: two line sets on one symbol each and one on both
// (the choice between them), a wild that one of them refuses, and three scatter sets, one whose
// table is too short for a count of 2 (the evaluator pays scatters from 3 only, so 2 must not
// end the evaluation) and one after it whose table ends at 3.
SlotConfig smallMachine() {
  SlotConfig c;
  c.activeRNG = pRNGs::RngMersenneTwister;
  c.numberOfReels = 3;
  c.reelHeight = 2;
  c.reelIndent = 0;
  c.symbolFrequencies = {5, 4, 2, 3, 2};  // A, B, wild, S, T
  c.symbolInfo.assign(c.symbolFrequencies.size(), SlotSymbolInfo{});
  c.symbolInfo[2].isWild = true;
  c.betsPerLine = {{2, true}};
  simtest::withTemplates(c);
  addSet(c, "A", {0}, {0, 1, 4});
  addSet(c, "B", {1}, {0, 2, 7}, SetsType::normal, false);
  addSet(c, "AB", {0, 1}, {0, 0, 5});
  addSet(c, "Free", {3}, {0, 0, 2, 5}, SetsType::scatter, false);
  addSet(c, "Short", {3}, {1}, SetsType::scatter, false);
  addSet(c, "Bonus", {4}, {0, 0, 3}, SetsType::scatter, false);
  addLine(c, {0, 0, 0});
  addLine(c, {1, 1, 1});
  addLine(c, {0, 1, 0});
  addLine(c, {1, 0, 1});
  return c;
}

// The small machine with two scatter sets more: five, past the four counts one word packs.
SlotConfig fiveScatterSets() {
  SlotConfig c = smallMachine();
  addSet(c, "MoreA", {0}, {0, 0, 1, 2}, SetsType::scatter, false);
  addSet(c, "MoreT", {4}, {0, 0, 2}, SetsType::scatter, false);
  return c;
}

// Free spins for 3 or 4 S, the bonus game for 3 T, and a jackpot on the line set B (a spin may
// hit it on several lines).
FeatureRules smallFeatures() {
  FeatureRules f;
  f.freeSpins = {"Free", {0, 0, 2, 4}};
  f.bonusGame = {"Bonus", 3, 12.5f};
  f.jackpots = {"B", 3, {30}, {1.0f}};
  return f;
}

struct Machine {
  SlotConfig config;
  FeatureRules features;
};

// A machine file with placeholder templates (kept for the program's life, as its templates
// must be).
Machine machineFile(const std::string& path) {
  static TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
  const auto loaded = loadMachineFile(path, catalogue);
  if (!loaded) throw std::runtime_error("cannot load " + path);
  return {loaded.machine->slot, loaded.machine->features};
}

struct MachineCase {
  const char* name;
  Machine (*machine)();
  int filler;  // a symbol of no set
  std::vector<Columns> extra;
};
void PrintTo(const MachineCase& c, std::ostream* os) { *os << c.name; }

class FastSimulatorAgainstEvaluator : public ::testing::TestWithParam<MachineCase> {};

TEST_P(FastSimulatorAgainstEvaluator, EveryGridPaysRecordsAndAwardsTheSame) {
  const MachineCase& k = GetParam();
  const Machine m = k.machine();
  const SlotConfig& c = m.config;
  for (const int betIndex : {0, static_cast<int>(c.betsPerLine.size()) - 1}) {
    SimulationSettings settings;
    settings.rules = SimulationRules::game;
    settings.betIndex = betIndex;
    settings.linesPlayed = static_cast<int>(c.lines.size());
    settings.features = m.features;
    const SimulationTables tables(c, settings);
    const Wager wager{c.betsPerLine[static_cast<std::size_t>(betIndex)].value, settings.linesPlayed};
    std::vector<Columns> grids = randomColumns(c, 20000, 20260601u + static_cast<std::uint32_t>(betIndex));
    for (Columns& g : edgeColumns(c, k.filler)) grids.push_back(std::move(g));
    for (const Columns& g : k.extra) grids.push_back(g);
    int failures = 0;
    std::int64_t paying = 0, stops = 0;
    FeatureSums::Figures awarded{};
    for (const Columns& columns : grids) {
      const Scored expected = byEvaluator(c, m.features, columns, wager);
      const Scored fast = byFastSimulator(tables, columns);
      paying += expected.pay > 0;
      stops += expected.scatterStop;
      for (int i = 0; i < FeatureSums::kinds; ++i) awarded[i] += expected.awards[i] != 0;
      if (fast == expected || ++failures > 5) continue;
      ADD_FAILURE() << "bet " << wager.betPerLine << ", grid " << ::testing::PrintToString(columns) << "\n  evaluator: "
                    << expected << "\n  fast:      " << fast;
    }
    // The grids reach what they are meant to: pays, stopped scatters, every feature.
    EXPECT_GT(paying, 2000);
    EXPECT_GT(stops, 10);
    for (int i = 0; i < FeatureSums::kinds; ++i) EXPECT_GT(awarded[i], 10) << "feature " << i;
  }
}

// The features of the mixed machine: free spins on a scatter set, the bonus game on a line set
// (several lines of it in one spin start one bonus game), jackpots on the other scatter set,
// whose table pays stand in for nothing.
Machine mixed() {
  Machine m = machineFile(std::string(VELMORA_TEST_DATA) + "/machines/sim-mixed.json");
  m.features.freeSpins = {"Star", {0, 0, 3, 6}};
  m.features.bonusGame = {"Tall", 3, 20.0f};
  m.features.jackpots = {"Coins", 4, {100, 400}, {0.5f, 0.5f}};
  return m;
}

// The game's machine on 70 lines through its window (its own 20 first): more paying lines than
// one 64-bit word of them holds.
Machine manyLines() {
  Machine m = machineFile(std::string(VELMORA_SOURCE_DIR) + "/assets/machines/tamberlyn.json");
  auto& lines = m.config.lines;
  for (int code = 0; code < 243 && lines.size() < 70; ++code) {
    std::vector<int> rows;
    for (int reel = 0, rest = code; reel < 5; ++reel, rest /= 3) rows.push_back(1 + rest % 3);
    const bool known = std::any_of(lines.begin(), lines.end(), [&](const Payline& l) { return l.positions == rows; });
    if (!known) addLine(m.config, rows);
  }
  return m;
}

INSTANTIATE_TEST_SUITE_P(
    , FastSimulatorAgainstEvaluator,
    ::testing::Values(
        MachineCase{"Tamberlyn", [] { return machineFile(std::string(VELMORA_SOURCE_DIR) + "/assets/machines/tamberlyn.json"); }, 0, {}},
        MachineCase{"SeventyLines", manyLines, 0, {}},
        // Four reels, a line through both hidden rows, two sets of one name, a set without
        // wilds, linked symbols standing whole.
        MachineCase{"Mixed",
                    mixed,
                    9,
                    {{{7, 6, 5, 7, 6}, {0, 7, 6, 5, 0}, {3, 7, 6, 5, 3}, {7, 6, 5, 0, 0}},
                     {{5, 5, 5, 5, 5}, {6, 6, 6, 6, 6}, {7, 7, 7, 7, 7}, {3, 3, 3, 3, 3}}}},
        MachineCase{"Small", [] { return Machine{smallMachine(), smallFeatures()}; }, -1,
                    {{{3, 4}, {3, 4}, {4, 0}}, {{3, 4}, {4, 0}, {4, 0}}}},
        // Empty cells among them (the random grids have some).
        MachineCase{"FiveScatterSets", [] { return Machine{fiveScatterSets(), smallFeatures()}; }, -1,
                    {{{3, -1}, {-1, 4}, {4, 0}}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Every grid of a machine small enough to list them, each weighed by its chance, as the
// evaluator scores it.
struct Listed {
  double pay = 0.0;  // credits a spin, expected
  double hits = 0.0;
  std::array<double, FeatureSums::kinds> awards{};  // free spins, bonus games, jackpot extra
  std::map<std::string, double> perSpin;             // records of each "set:count" a spin
  std::vector<std::vector<double>> scatterCounts;  // per scatter set, the chance of each count
};

Listed listEveryGrid(const SlotConfig& c, const FeatureRules& rules, const Wager& wager) {
  const int symbols = static_cast<int>(c.symbolFrequencies.size());
  const int cells = c.numberOfReels * c.reelHeight;
  double total = 0.0;
  for (int w : c.symbolFrequencies) total += w;
  std::vector<std::vector<int>> scatterSets;
  for (const SymbolSet& set : c.symbolSets) {
    if (set.typeofSet == SetsType::scatter) scatterSets.push_back(set.symbols);
  }
  Listed listed;
  listed.scatterCounts.assign(scatterSets.size(), std::vector<double>(static_cast<std::size_t>(cells) + 1, 0.0));
  const SpinEvaluator evaluator(c);
  const RulesFeatures features(rules);
  std::vector<int> digits(static_cast<std::size_t>(cells), 0);
  Columns columns(static_cast<std::size_t>(c.numberOfReels), std::vector<int>(static_cast<std::size_t>(c.reelHeight)));
  for (bool more = true; more;) {
    double chance = 1.0;
    for (int i = 0; i < cells; ++i) {
      const int symbol = digits[static_cast<std::size_t>(i)];
      columns[static_cast<std::size_t>(i / c.reelHeight)][static_cast<std::size_t>(i % c.reelHeight)] = symbol;
      chance *= c.symbolFrequencies[static_cast<std::size_t>(symbol)] / total;
    }
    const SpinOutcome outcome = evaluator.evaluate(columns, wager, &features);
    listed.pay += chance * static_cast<double>(outcome.tableTotal);
    listed.awards[0] += chance * outcome.freeSpins;
    listed.awards[1] += chance * outcome.bonusGame;
    listed.awards[2] += chance * static_cast<double>(outcome.total - outcome.tableTotal);
    listed.hits += outcome.tableTotal > 0 ? chance : 0.0;
    for (const SpinWin& win : outcome.wins) listed.perSpin[win.setName + ":" + std::to_string(win.matches)] += chance;
    for (std::size_t j = 0; j < scatterSets.size(); ++j) {
      int count = 0;
      for (const auto& column : columns) {
        for (int row = c.reelIndent; row < c.reelHeight - c.reelIndent; ++row) {
          const auto& set = scatterSets[j];
          count += std::find(set.begin(), set.end(), column[static_cast<std::size_t>(row)]) != set.end();
        }
      }
      listed.scatterCounts[j][static_cast<std::size_t>(count)] += chance;
    }
    more = false;
    for (int i = 0; i < cells && !more; ++i) {
      auto& d = digits[static_cast<std::size_t>(i)];
      more = ++d < symbols;
      if (!more) d = 0;
    }
  }
  return listed;
}

TEST(ExactAgainstEvaluator, EveryGridOfASmallMachineWeighedByItsChance) {
  const SlotConfig c = smallMachine();
  SimulationSettings settings;
  settings.rules = SimulationRules::game;
  settings.linesPlayed = static_cast<int>(c.lines.size());
  settings.features = smallFeatures();
  const ExactResult exact = ExactReturn::calculate(c, settings);
  const Wager wager{2, settings.linesPlayed};
  const Listed listed = listEveryGrid(c, settings.features, wager);

  // What the features award, as the whole game counts them.
  const WholeGameReturn whole = wholeGameOf(exact);
  EXPECT_NEAR(whole.perSpin.freeSpins, listed.awards[0], 1e-12);
  EXPECT_NEAR(whole.perSpin.bonusGames, listed.awards[1], 1e-12);
  EXPECT_NEAR(whole.perSpin.jackpotExtra, listed.awards[2], 1e-9);

  EXPECT_NEAR(exact.returnPercent, 100.0 * listed.pay / static_cast<double>(wager.total()), 1e-9);
  ASSERT_TRUE(exact.hitFrequency.has_value()) << exact.hitFrequencyNote;
  EXPECT_NEAR(*exact.hitFrequency, listed.hits, 1e-12);
  std::map<std::string, double> rows;
  for (const ExactRow& row : exact.rows) {
    if (row.name != "Loss") rows[row.name + ":" + std::to_string(row.matches)] = row.perSpin;
  }
  ASSERT_EQ(rows.size(), listed.perSpin.size());
  for (const auto& [key, chance] : listed.perSpin) EXPECT_NEAR(rows[key], chance, 1e-12) << key;

  ASSERT_EQ(exact.scatterCounts.size(), listed.scatterCounts.size());
  for (std::size_t j = 0; j < listed.scatterCounts.size(); ++j) {
    const ExactScatterCounts& counts = exact.scatterCounts[j];
    double past = 0.0;
    for (std::size_t n = 0; n < listed.scatterCounts[j].size(); ++n) {
      if (n < counts.probability.size()) {
        EXPECT_NEAR(counts.probability[n], listed.scatterCounts[j][n], 1e-12) << counts.name << " count " << n;
      } else {
        past += listed.scatterCounts[j][n];
      }
    }
    EXPECT_NEAR(counts.pastTable, past, 1e-12) << counts.name;
  }
}

}  // namespace
}  // namespace slots
