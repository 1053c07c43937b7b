// The fast simulator's figures for fixed seeds, as they stood before its inner loop was tuned:
// under the reference rules a faster loop must play exactly the same spins (same draws, same
// rows in the same order), on one worker and on several. A digest stands for the rows; the
// totals are spelled out so that a change shows where it starts.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "engine/simulation/FastSimulator.h"
#include "tests/engine/simulation/SimulatorMachines.h"

namespace slots {
namespace {

std::uint64_t digest(const ResultCountMap& rows) {
  std::uint64_t h = 1469598103934665603ull;
  for (const auto& [key, row] : rows) {
    const std::string line = key + ' ' + std::to_string(row.occurenceCount) + ' ' + std::to_string(row.winTotal) + ' ' +
                             std::to_string(row.net) + ';';
    for (const char ch : line) h = (h ^ static_cast<unsigned char>(ch)) * 1099511628211ull;
  }
  return h;
}

struct GoldenCase {
  const char* name;
  const char* machine;
  pRNGs source;
  int threads;
  std::int64_t totalwon;
  std::int64_t losses;
  std::uint64_t rows;
};
void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.name; }

class FastSimulatorGolden : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(FastSimulatorGolden, ReferenceRulesKeepTheirFigures) {
  const GoldenCase& k = GetParam();
  TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
  SlotConfig config = simtest::machineFile(k.machine, catalogue).slot;
  config.activeRNG = k.source;
  SimulationSettings s;
  s.spins = 300000;
  s.linesPlayed = static_cast<int>(config.lines.size());
  s.seed = 20261225;
  s.threads = k.threads;
  const SimulationResult r = FastSimulator::run(config, s);
  const ResultCount* loss = r.resultCounts.find("Loss:0");
  EXPECT_EQ(r.totalwon, k.totalwon);
  EXPECT_EQ(loss ? loss->occurenceCount : 0, k.losses);
  EXPECT_EQ(digest(r.resultCounts), k.rows);
}

INSTANTIATE_TEST_SUITE_P(
    , FastSimulatorGolden,
    ::testing::Values(GoldenCase{"BenchTwisterOneWorker", "sim-bench.json", pRNGs::RngMersenneTwister, 1, 4947501, 190481, 7008100525107396566u},
                      GoldenCase{"BenchTwisterThreeWorkers", "sim-bench.json", pRNGs::RngMersenneTwister, 3, 4932172, 191042, 16829818761925174884u},
                      GoldenCase{"BenchEngineGenerator", "sim-bench.json", pRNGs::RngNative, 2, 4943335, 190517, 12914228701955787215u},
                      GoldenCase{"MixedTwister", "sim-mixed.json", pRNGs::RngMersenneTwister, 2, 3245369, 8756, 8429456182419721754u},
                      GoldenCase{"PlainTwister", "sim-plain.json", pRNGs::RngMersenneTwister, 1, 1908021, 76850, 6179936112822344748u}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace slots
