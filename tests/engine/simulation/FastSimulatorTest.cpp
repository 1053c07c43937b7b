// The fast simulator on one worker plays exactly the reference simulator's spins: the same
// totals, rows (in their order, every field) and statistics, for several machines, seeds, bets
// and both seedable random sources.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "engine/random/RNGManager.h"
#include "engine/simulation/ExactReturn.h"
#include "engine/simulation/FastGenerator.h"
#include "engine/simulation/FastSimulator.h"
#include "engine/simulation/ReferenceSimulator.h"
#include "platform/services/Random.h"
#include "tests/engine/simulation/SimulatorMachines.h"

namespace slots {
namespace {

// One line per row in the map's own order, so a failed comparison shows where two runs part. Only
// count, win total and net are printed; a difference in another compared field would fail the test
// without showing here.
std::string describe(const ResultCountMap& rows) {
  std::string out;
  for (const auto& [k, r] : rows) {
    out += k + " n=" + std::to_string(r.occurenceCount) + " won=" + std::to_string(r.winTotal) +
           " net=" + std::to_string(r.net) + "\n";
  }
  return out;
}

// The reference simulator is handed no seed and draws from sources shared by the whole process, so
// those are seeded here. Any other source is left unseeded, and an equality case using one could
// not be repeated.
void seedSharedSource(pRNGs source, std::uint32_t seed) {
  if (source == pRNGs::RngMersenneTwister) RNGManager::seedShared(seed);
  if (source == pRNGs::RngNative) platform::engineRandom().seed(seed);
}

struct EqualityCase {
  const char* machine;
  pRNGs source;
  std::uint32_t seed;
  int betIndex;
  int lines;  // 0: all
  std::int64_t spins;
};
void PrintTo(const EqualityCase& c, std::ostream* os) { *os << c.machine << " " << enumName(c.source) << " seed " << c.seed; }

class FastEqualsReference : public ::testing::TestWithParam<EqualityCase> {};

TEST_P(FastEqualsReference, OnOneWorker) {
  const EqualityCase& k = GetParam();
  TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
  MachineDefinition machine = simtest::machineFile(k.machine, catalogue);
  SlotConfig config = machine.slot;
  config.activeRNG = k.source;
  const int lines = k.lines > 0 ? k.lines : static_cast<int>(config.lines.size());

  // The reference works through a pointer to a mutable config, so it gets its own copy and nothing
  // it writes can reach the fast run.
  SlotConfig referenceConfig = config;
  ReferenceSimulator editor;
  editor.slot = &referenceConfig;
  editor.betPerLineEditor = k.betIndex;
  editor.linesPlayedEditor = lines;
  // Seed right before the run: any draw from the shared source in between would shift every later
  // spin.
  seedSharedSource(k.source, k.seed);
  editor.calculateReturnForEditor(k.spins);

  SimulationSettings settings;
  settings.spins = k.spins;
  settings.betIndex = k.betIndex;
  settings.linesPlayed = lines;
  settings.seed = k.seed;
  // Equality holds for one worker only, since several workers draw other streams for the same
  // seed.
  settings.threads = 1;
  const SimulationResult fast = FastSimulator::run(config, settings);

  // Keeps the equalities below from passing on two runs that won nothing.
  EXPECT_GT(editor.totalwon, 0);
  EXPECT_EQ(fast.totalwon, editor.totalwon);
  EXPECT_EQ(fast.totalbet, editor.totalbet);
  EXPECT_EQ(fast.totalwonSquared, editor.totalwonSquared);
  EXPECT_TRUE(fast.resultCounts == editor.resultCounts) << "fast:\n"
                                                        << describe(fast.resultCounts) << "reference:\n"
                                                        << describe(editor.resultCounts);
  // Compared exactly, with no tolerance, so even a reordered floating-point formula in one
  // simulator could fail here.
  EXPECT_EQ(fast.statistics.netPayi, editor.netPayi);
  EXPECT_EQ(fast.statistics.variance, editor.variance);
  EXPECT_EQ(fast.statistics.standardDeviation, editor.standardDeviation);
  EXPECT_EQ(fast.statistics.volitility, editor.volitility);
}

INSTANTIATE_TEST_SUITE_P(
    , FastEqualsReference,
    ::testing::Values(EqualityCase{"sim-mixed.json", pRNGs::RngMersenneTwister, 1, 0, 0, 4000},
                      EqualityCase{"sim-mixed.json", pRNGs::RngMersenneTwister, 2024, 1, 3, 4000},
                      EqualityCase{"sim-mixed.json", pRNGs::RngNative, 7, 1, 0, 4000},
                      EqualityCase{"sim-mixed.json", pRNGs::RngNative, 31337, 0, 1, 4000},
                      EqualityCase{"sim-plain.json", pRNGs::RngMersenneTwister, 99, 1, 0, 6000},
                      EqualityCase{"sim-plain.json", pRNGs::RngNative, 12345, 0, 2, 6000},
                      EqualityCase{"sim-bench.json", pRNGs::RngMersenneTwister, 5, 0, 0, 1500},
                      EqualityCase{"sim-bench.json", pRNGs::RngNative, 6, 0, 0, 1500},
                      // Lines searched four at a time: a last group of three lines, and of one.
                      EqualityCase{"sim-bench.json", pRNGs::RngMersenneTwister, 8, 0, 7, 3000},
                      EqualityCase{"sim-bench.json", pRNGs::RngMersenneTwister, 9, 0, 1, 3000}),
    [](const auto& info) {
      const auto& p = info.param;
      std::string name = p.machine;
      // Cuts "sim-" and the extension: in "sim-mixed.json" the dot is at 9, so 5 characters from
      // position 4 give "mixed". A test name may not hold '-' or '.'.
      name = name.substr(4, name.find('.') - 4);
      // Names must be unique within the suite. Bet and line count are not part of them, so two
      // cases with the same machine and source need different seeds.
      return name + "_" + std::string(enumName(p.source)) + "_" + std::to_string(p.seed);
    });

// Plays all the machine's lines; bet index, rules and generator keep their defaults unless the
// test changes them afterwards.
SimulationSettings settingsFor(const SlotConfig& config, std::int64_t spins, std::uint32_t seed, int threads) {
  SimulationSettings s;
  s.spins = spins;
  s.linesPlayed = static_cast<int>(config.lines.size());
  s.seed = seed;
  s.threads = threads;
  return s;
}

TEST(FastSimulator, ManyWorkersShareTheSpinsAndRepeatForTheSameSeed) {
  TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
  const SlotConfig config = simtest::machineFile("sim-mixed.json", catalogue).slot;
  // 20001 does not divide by 4, so one spin is left over after 5000 for each worker; the totals
  // below show whether it is lost or played twice.
  const SimulationSettings settings = settingsFor(config, 20001, 8, 4);
  const SimulationResult a = FastSimulator::run(config, settings);
  const SimulationResult b = FastSimulator::run(config, settings);
  EXPECT_EQ(a.settings.spins, 20001);
  // 6 is the stake of one spin at the default bet on all lines, so this also counts the spins
  // actually played.
  EXPECT_EQ(a.totalbet, 20001 * 6);
  EXPECT_EQ(a.totalwon, b.totalwon);
  EXPECT_TRUE(a.resultCounts == b.resultCounts);
  std::int64_t rowWins = 0;
  for (const auto& [k, row] : a.resultCounts) rowWins += row.winTotal;
  EXPECT_GE(rowWins, a.totalwon);  // every paying set is a row; a line pays only its best

  // Other workers draw other streams: a different total from the one-worker run.
  const SimulationResult one = FastSimulator::run(config, settingsFor(config, 20001, 8, 1));
  EXPECT_NE(one.totalwon, a.totalwon);
}

TEST(FastSimulator, ProgressReachesTheEnd) {
  TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
  const SlotConfig config = simtest::machineFile("sim-plain.json", catalogue).slot;
  // Starting at -1 lets a first report of 0 pass as progress.
  std::int64_t last = -1, total = 0;
  bool monotonic = true;
  // The callback changes plain locals without a lock, so it depends on reports arriving one at a
  // time although three workers run. Repeated values are allowed, falling ones are not.
  FastSimulator::run(config, settingsFor(config, 50000, 3, 3), [&](std::int64_t done, std::int64_t all) {
    monotonic = monotonic && done >= last;
    last = done;
    total = all;
  });
  EXPECT_TRUE(monotonic);
  EXPECT_EQ(last, 50000);
  EXPECT_EQ(total, 50000);
}

TEST(FastSimulator, SecureSourceGivesTheSameReturnWithinItsSpread) {
  TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
  SlotConfig config = simtest::machineFile("sim-plain.json", catalogue).slot;
  const SimulationResult twister = FastSimulator::run(config, settingsFor(config, 200000, 11, 2));
  config.activeRNG = pRNGs::RngCrypto;
  const SimulationResult secure = FastSimulator::run(config, settingsFor(config, 200000, 0, 2));
  auto halfWidth = [](const SimulationResult& r) { return (r.returnCI95().second - r.returnCI95().first) / 2; };
  // Half-widths of independent runs add as squares, and dividing by 1.96 turns the 95% half-width
  // into one standard error of the difference. Half-widths of 0.3 and 0.4 give 0.5, hence about
  // 0.255, and a tolerance near 1.02.
  const double spread = std::hypot(halfWidth(twister), halfWidth(secure)) / 1.96;
  EXPECT_LT(std::abs(twister.returnPercent() - secure.returnPercent()), 4 * spread)
      << twister.returnPercent() << " vs " << secure.returnPercent();
}

// --rng fast: its own stream, repeatable for a seed, another for another seed and unlike the
// twister's, with the machine's return (the calculation's, for both rule sets) within its
// spread.
TEST(FastSimulator, TheFastGeneratorRepeatsAndGivesTheMachinesReturn) {
  TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
  const SlotConfig config = simtest::machineFile("sim-plain.json", catalogue).slot;
  for (const SimulationRules rules : {SimulationRules::reference, SimulationRules::game}) {
    SCOPED_TRACE(std::string(rulesName(rules)));
    SimulationSettings settings = settingsFor(config, 300000, 5, 3);
    settings.rules = rules;
    // Run before the generator is switched, with the same seed and workers, so the different total
    // expected below comes from the generator alone.
    const SimulationResult twister = FastSimulator::run(config, settings);
    settings.generator = SimulationGenerator::fast;
    const SimulationResult fast = FastSimulator::run(config, settings);
    EXPECT_EQ(FastSimulator::run(config, settings).totalwon, fast.totalwon);
    EXPECT_NE(fast.totalwon, twister.totalwon);
    settings.seed = 6;
    EXPECT_NE(FastSimulator::run(config, settings).totalwon, fast.totalwon);

    // The settings still carry the loop's rules, so the calculation and the run are held to the
    // same rule set.
    const double exact = ExactReturn::calculate(config, settings).returnPercent;
    const double sigma = (fast.returnCI95().second - fast.returnCI95().first) / 2 / 1.96;
    // The seeds are fixed, so this gives the same answer on each run of the same code; it does not
    // fail now and then by chance.
    EXPECT_NEAR(fast.returnPercent(), exact, 4 * sigma);
  }
}

TEST(FastGenerator, EverySeedStartsWellMixed) {
  // Seed 0 too: no state of zeros. Each output bit is set about half the time, and
  // neighbouring seeds start apart.
  for (const std::uint32_t seed : {0u, 1u, 0xFFFFFFFFu}) {
    // For the largest seed, seed + 1 wraps to 0, so that pair is compared as neighbours too.
    FastGenerator g(seed), next(seed + 1);
    std::array<int, 32> ones{};
    int same = 0;
    constexpr int draws = 20000;
    for (int i = 0; i < draws; ++i) {
      const std::uint32_t r = g.GenerateUInt32();
      same += r == next.GenerateUInt32();
      for (int b = 0; b < 32; ++b) ones[b] += static_cast<int>(r >> b & 1u);
    }
    // Two unrelated 32-bit streams would agree at the same position about 20000 / 2^32 times,
    // practically never, so even one match is suspicious.
    EXPECT_EQ(same, 0) << seed;
    // A fair bit is set 10000 times in 20000 draws with a deviation of sqrt(5000), about 70.7, so
    // five deviations allow roughly 9647 to 10353.
    for (int b = 0; b < 32; ++b) EXPECT_NEAR(ones[b], draws / 2, 5 * std::sqrt(draws / 4.0)) << "bit " << b;
  }
}

TEST(FastSimulator, RefusesWhatTheReferenceRefusesAndMoreSetsThanItsMasks) {
  TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
  SlotConfig config = simtest::machineFile("sim-plain.json", catalogue).slot;
  SimulationSettings settings = settingsFor(config, 10, 1, 1);
  settings.linesPlayed = 9;
  EXPECT_THROW(FastSimulator::run(config, settings), std::invalid_argument);
  // Back to a playable line count, so that the number of sets is the only problem left to report.
  settings.linesPlayed = 1;
  // 70 added sets pass the limit of 64 however many the machine file brings.
  for (int i = 0; i < 70; ++i) simtest::addSet(config, "More", {0}, {0, 0, 0});
  const auto problems = FastSimulator::check(config, settings);
  // ASSERT rather than EXPECT, because the next line reads problems[0] and must not run on an
  // empty list.
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("up to 64 symbol sets"), std::string::npos) << problems[0];
}

}  // namespace
}  // namespace slots
