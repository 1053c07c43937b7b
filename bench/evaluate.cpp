// The spin evaluator on a 5-reel, 20-line machine: time per evaluation and heap allocations per
// evaluation. The outcome is a value that holds its grid, so every evaluation allocates that; a
// winning spin allocates its win records besides.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "engine/machinefile/MachineFile.h"
#include "engine/outcome/SpinEvaluator.h"

namespace {

// Symbols 0 .. 5 pay on lines (5 is wild), 6 is a scatter, 7 pays nothing.
slots::MachineDefinition twentyLines(slots::TemplateCatalogue& catalogue) {
  slots::MachineDefinition m;
  m.name = "Bench";
  m.slot.numberOfReels = 5;
  for (int i = 0; i < 8; ++i) {
    m.slot.symbolPrefabs.push_back(catalogue.find("symbol" + std::to_string(i)));
    m.slot.symbolFrequencies.push_back(1);
  }
  m.slot.symbolInfo.resize(8);
  m.slot.symbolInfo[5].isWild = true;
  for (int s = 0; s < 5; ++s) {
    slots::SymbolSet set;
    set.symbols = {s};
    m.slot.symbolSets.push_back(set);
    m.slot.setPays.push_back({{0, 0, 5, 20, 100}, {}, {}, {}});
    m.slot.symbolSetNames.push_back("Symbol set number " + std::to_string(s));
  }
  slots::SymbolSet scatter;
  scatter.typeofSet = slots::SetsType::scatter;
  scatter.symbols = {6};
  m.slot.symbolSets.push_back(scatter);
  m.slot.setPays.push_back({{0, 0, 2, 10, 50, 100, 200, 300, 400, 500, 600, 700, 800, 900, 1000}, {}, {}, {}});
  m.slot.symbolSetNames.push_back("Scatter");
  // Every combination of rows 1 .. 3 on the first two reels, continued straight, then zigzags.
  for (int a = 1; a <= 3; ++a) {
    for (int b = 1; b <= 3; ++b) m.slot.lines.push_back({{a, b, b, b, b}});
  }
  for (int l = 0; l < 11; ++l) m.slot.lines.push_back({{1 + l % 3, 2, 1 + (l + 1) % 3, 2, 1 + (l + 2) % 3}});
  m.credits.persistant = false;
  m.credits.linesPlayed = 20;
  return m;
}

void evaluate(benchmark::State& state, const slots::Grid& grid) {
  slots::TemplateCatalogue catalogue(slots::TemplateCatalogue::Mode::Placeholders);
  const slots::MachineDefinition machine = twentyLines(catalogue);
  const slots::SpinEvaluator evaluator(machine.slot);
  const slots::Columns columns = evaluator.columnsOf(grid);
  const slots::Wager wager{1, machine.credits.linesPlayed};

  const std::size_t before = bench::allocations();
  std::size_t evaluations = 0;
  std::size_t wins = 0;
  for (auto _ : state) {
    const slots::SpinOutcome outcome = evaluator.evaluate(columns, wager);
    wins = outcome.wins.size();
    benchmark::DoNotOptimize(outcome.total);
    ++evaluations;
  }
  state.counters["allocs_per_evaluation"] =
      static_cast<double>(bench::allocations() - before) / static_cast<double>(evaluations);
  state.counters["wins"] = static_cast<double>(wins);
}

void BM_EvaluateNoWin(benchmark::State& state) {
  evaluate(state, {{7, 0, 1}, {2, 3, 4}, {0, 1, 2}, {3, 4, 0}, {1, 2, 3}});
}
BENCHMARK(BM_EvaluateNoWin)->Unit(benchmark::kMicrosecond);

// Runs of symbol 0 on most lines, and three scatters.
void BM_EvaluateManyWins(benchmark::State& state) {
  evaluate(state, {{0, 0, 7}, {0, 0, 6}, {0, 0, 6}, {6, 7, 7}, {7, 7, 7}});
}
BENCHMARK(BM_EvaluateManyWins)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
