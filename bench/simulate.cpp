// Spins per second of the return simulators, side by side on one 5-reel, 5-row, 20-line machine
// of a dozen symbols: the reference simulator, the fast simulator on one worker and on every
// core, and beside them a minimal inner loop (weighted draws from precomputed tables with the
// limits, the line and scatter evaluation, the tallies; nothing else) as the floor.
//
// Compare within one run (the machine is shared): items_per_second of each, the fast worker
// against the reference and against the floor, and all cores against one worker.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <bit>
#include <random>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/MachineFile.h"
#include "engine/RNGManager.h"
#include "engine/simulation/FastSimulator.h"
#include "engine/simulation/SimulationTables.h"
#include "engine/simulation/SimulationWorker.h"
#include "engine/simulation/SlotComputeEditor.h"

namespace {

const slots::SlotConfig& benchMachine() {
  static slots::TemplateCatalogue catalogue(slots::TemplateCatalogue::Mode::Placeholders);
  static const slots::SlotConfig config = [] {
    auto loaded = slots::loadMachineFile(std::string(VELMORA_SOURCE_DIR) + "/tests/data/machines/sim-bench.json", catalogue);
    if (!loaded) throw std::runtime_error("bench machine missing: " + loaded.errors.front());
    return loaded.machine->slot;
  }();
  return config;
}

slots::SimulationSettings settings(std::int64_t spins, int threads) {
  slots::SimulationSettings s;
  s.spins = spins;
  s.linesPlayed = static_cast<int>(benchMachine().lines.size());
  s.seed = 42;
  s.threads = threads;
  return s;
}

void BM_Reference(benchmark::State& state) {
  slots::SlotConfig config = benchMachine();
  slots::SlotComputeEditor editor;
  editor.slot = &config;
  editor.linesPlayedEditor = static_cast<int>(config.lines.size());
  slots::RNGManager::seedShared(42);
  const std::int64_t spins = 2000;
  for (auto _ : state) benchmark::DoNotOptimize(editor.calculateReturnForEditor(spins));
  state.SetItemsProcessed(state.iterations() * spins);
}
BENCHMARK(BM_Reference)->Unit(benchmark::kMillisecond);

void BM_FastOneWorker(benchmark::State& state) {
  const slots::SimulationTables tables(benchMachine(), settings(1, 1));
  slots::SimulationWorker worker(tables, 42);
  const std::int64_t spins = 200000;
  for (auto _ : state) {
    worker.run(spins);
    benchmark::DoNotOptimize(worker.tally.totalwon);
  }
  state.SetItemsProcessed(state.iterations() * spins);
}
BENCHMARK(BM_FastOneWorker)->Unit(benchmark::kMillisecond);

// The whole run (tables, workers, merge) on 1, 2, 4, 8 and every core: the scaling over one
// worker is items_per_second / (workers x BM_FastSimulator/1's).
void BM_FastSimulator(benchmark::State& state) {
  const int threads = static_cast<int>(state.range(0));
  const std::int64_t spins = 1000000LL * threads;
  for (auto _ : state) benchmark::DoNotOptimize(slots::FastSimulator::run(benchMachine(), settings(spins, threads)).totalwon);
  state.SetItemsProcessed(state.iterations() * spins);
  state.counters["workers"] = threads;
}
BENCHMARK(BM_FastSimulator)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->Arg(static_cast<int>(std::max(1u, std::thread::hardware_concurrency())))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The floor: the same spins with nothing but the work itself, for this machine's shape (one
// symbol table per reel by the draw's top bits, per-symbol set masks, counters per set and run).
class MinimalLoop {
 public:
  explicit MinimalLoop(const slots::SlotConfig& c) : reels_(c.numberOfReels), height_(c.reelHeight), twister_(42) {
    symbols_ = static_cast<int>(c.symbolFrequencies.size());
    for (int r = 0; r < reels_; ++r) {
      std::array<std::uint8_t, 4096> table{};
      long long total = 0;
      for (int f : c.symbolFrequencies) total += f;
      for (int b = 0; b < 4096; ++b) {
        long long a = b * total / 4096 + 1, sum = 0;
        int s = 0;
        while (sum + c.symbolFrequencies[s] < a) sum += c.symbolFrequencies[s++];
        table[b] = static_cast<std::uint8_t>(s);
      }
      tables_.push_back(table);
    }
    for (int s = 0; s < symbols_; ++s) {
      const slots::SlotSymbolInfo info = s < static_cast<int>(c.symbolInfo.size()) ? c.symbolInfo[s] : slots::SlotSymbolInfo{};
      perReel_.push_back(info.clampPerReel >= 1 ? info.clampPerReel : 1 << 30);
      total_.push_back(info.clampPerReel >= 1 && info.clampTotal >= 1 ? info.clampTotal : 1 << 30);
      std::uint64_t mask = 0, scatter = 0;
      for (std::size_t k = 0; k < c.symbolSets.size(); ++k) {
        const auto& set = c.symbolSets[k];
        const bool member = std::find(set.symbols.begin(), set.symbols.end(), s) != set.symbols.end();
        if (member || (info.isWild && set.allowWilds && !set.symbols.empty())) mask |= std::uint64_t{1} << k;
        if (member && set.typeofSet == slots::SetsType::scatter) scatter |= std::uint64_t{1} << k;
      }
      match_.push_back(mask);
      scatter_.push_back(scatter);
    }
    for (std::size_t k = 0; k < c.symbolSets.size(); ++k) {
      std::array<int, 8> pays{};
      for (std::size_t m = 0; m < c.setPays[k].pays.size() && m < 8; ++m) pays[m + 1] = c.setPays[k].pays[m];
      pays_.push_back(pays);
      if (c.symbolSets[k].typeofSet == slots::SetsType::scatter) scatterSet_ = static_cast<int>(k);
    }
    for (const auto& line : c.lines) {
      std::array<int, 5> cells{};
      for (int k = 0; k < 5; ++k) cells[k] = k * height_ + line.positions[k];
      lines_.push_back(cells);
    }
    counts_.assign(c.symbolSets.size() * 16, 0);
  }

  void spins(std::int64_t n) {
    std::array<int, 64> grid{};
    std::array<int, 32> onReel{}, onGrid{};
    for (std::int64_t i = 0; i < n; ++i) {
      onGrid.fill(0);
      for (int r = 0; r < reels_; ++r) {
        onReel.fill(0);
        for (int row = 0; row < height_; ++row) {
          int s;
          do {
            s = tables_[r][twister_() >> 20];
          } while (int{onReel[s] >= perReel_[s]} | int{onGrid[s] >= total_[s]});  // both tests, no branch between them
          ++onReel[s];
          ++onGrid[s];
          grid[r * height_ + row] = s;
        }
      }
      long long pay = 0;
      for (const auto& cells : lines_) {
        std::uint64_t m1 = match_[grid[cells[0]]], m2 = m1 & match_[grid[cells[1]]], m3 = m2 & match_[grid[cells[2]]];
        std::uint64_t m4 = m3 & match_[grid[cells[3]]], m5 = m4 & match_[grid[cells[4]]];
        int best = 0;
        for (std::uint64_t sets = m2; sets; sets &= sets - 1) {  // no set here pays a run of 1
          const int k = std::countr_zero(sets);
          const int run = 2 + static_cast<int>(m3 >> k & 1) + static_cast<int>(m4 >> k & 1) + static_cast<int>(m5 >> k & 1);
          const int p = pays_[k][run];
          if (p > 0) ++counts_[k * 16 + run];
          best = std::max(best, p);
        }
        pay += best;
      }
      int scatters = 0;
      for (int r = 0; r < reels_; ++r) {
        for (int row = 1; row < height_ - 1; ++row) scatters += static_cast<int>(scatter_[grid[r * height_ + row]] >> scatterSet_ & 1);
      }
      const int scatterPay = pays_[scatterSet_][scatters];
      if (scatterPay > 0) ++counts_[scatterSet_ * 16 + scatters];
      pay += scatterPay;
      if (pay == 0) ++losses_;
      won_ += pay;
    }
  }
  long long won() const { return won_; }

 private:
  int reels_, height_, symbols_ = 0, scatterSet_ = 0;
  std::mt19937 twister_;
  std::vector<std::array<std::uint8_t, 4096>> tables_;
  std::vector<int> perReel_, total_;
  std::vector<std::uint64_t> match_, scatter_;
  std::vector<std::array<int, 8>> pays_;
  std::vector<std::array<int, 5>> lines_;
  std::vector<long long> counts_;
  long long won_ = 0, losses_ = 0;
};

void BM_MinimalLoop(benchmark::State& state) {
  MinimalLoop loop(benchMachine());
  const std::int64_t spins = 200000;
  for (auto _ : state) {
    loop.spins(spins);
    benchmark::DoNotOptimize(loop.won());
  }
  state.SetItemsProcessed(state.iterations() * spins);
}
BENCHMARK(BM_MinimalLoop)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
