// Spins per second of the return simulators, side by side on one 5-reel, 5-row, 20-line machine
// of a dozen symbols with limits: the reference simulator, the fast simulator on one worker
// (both rule sets) and on 1, 2, 4, 8 and every core, and beside them a floor written for speed
// (below) under both rule sets.
//
// Compare within one run (the machine is shared): items_per_second of each, the fast worker
// against the floor of the same rules and against the reference, and all cores against one
// worker.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <bit>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/machinefile/MachineFile.h"
#include "engine/random/MersenneTwister.h"
#include "engine/random/RNGManager.h"
#include "engine/simulation/FastSimulator.h"
#include "engine/simulation/SimulationTables.h"
#include "engine/simulation/SimulationWorker.h"
#include "engine/simulation/ReferenceSimulator.h"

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
  slots::ReferenceSimulator editor;
  editor.slot = &config;
  editor.linesPlayedEditor = static_cast<int>(config.lines.size());
  slots::RNGManager::seedShared(42);
  const std::int64_t spins = 2000;
  for (auto _ : state) benchmark::DoNotOptimize(editor.calculateReturnForEditor(spins));
  state.SetItemsProcessed(state.iterations() * spins);
}
BENCHMARK(BM_Reference)->Unit(benchmark::kMillisecond);

// Arg 0: reference rules, 1: game rules.
void BM_FastOneWorker(benchmark::State& state) {
  slots::SimulationSettings s = settings(1, 1);
  s.rules = state.range(0) == 1 ? slots::SimulationRules::game : slots::SimulationRules::reference;
  const slots::SimulationTables tables(benchMachine(), s);
  slots::SimulationWorker worker(tables, 42);
  const std::int64_t spins = 200000;
  for (auto _ : state) {
    worker.run(spins);
    benchmark::DoNotOptimize(worker.tally.totalwon);
  }
  state.SetItemsProcessed(state.iterations() * spins);
}
BENCHMARK(BM_FastOneWorker)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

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

// The floor: a full spin written for speed on this machine's shape, outside the simulator's
// framework, as a developer would write it for one machine class: MT19937 (the machine's own,
// inlined, its state regenerated without divisions), each cell drawn exactly (a table by the output's top bits, a search where
// a bucket holds two symbols), limits checked only for the symbols that have them, every
// payline searched until no set runs, the scatter set counted in the window, the pays tallied
// per set and run and per spin (total and squares). Reference rules draw a fresh grid from the
// top; game rules keep the columns and redraw every cell from the bottom against the others.
class FloorSpin {
 public:
  FloorSpin(const slots::SlotConfig& c, bool game) : game_(game), reels_(c.numberOfReels), height_(c.reelHeight), twister_(42) {
    const int symbols = static_cast<int>(c.symbolFrequencies.size());
    std::uint64_t total = 0;
    for (int f : c.symbolFrequencies) total += static_cast<std::uint64_t>(f);
    // Symbol j takes the outputs whose scaled value (r * total >> 32) falls in its weight.
    std::uint64_t running = 0;
    for (int j = 0; j < symbols; ++j) {
      running += static_cast<std::uint64_t>(c.symbolFrequencies[j]);
      threshold_.push_back(static_cast<std::uint32_t>(std::min<std::uint64_t>(((running << 32) + total - 1) / total, 0xFFFFFFFFu)));
    }
    for (std::uint32_t b = 0; b < 4096; ++b) {
      const int first = symbolOf(b << 20), last = symbolOf((b << 20) | 0xFFFFFu);
      byTop_[b] = first == last ? static_cast<std::uint8_t>(first) : 0xFF;
    }
    for (int s = 0; s < symbols; ++s) {
      const slots::SlotSymbolInfo info = s < static_cast<int>(c.symbolInfo.size()) ? c.symbolInfo[s] : slots::SlotSymbolInfo{};
      limited_.push_back(info.clampPerReel >= 1);
      perReel_.push_back(info.clampPerReel >= 1 ? info.clampPerReel : 1 << 30);
      total_.push_back(info.clampPerReel >= 1 && info.clampTotal >= 1 ? info.clampTotal : 1 << 30);
      std::uint64_t mask = 0;
      std::uint8_t scatter = 0;
      for (std::size_t k = 0; k < c.symbolSets.size(); ++k) {
        const auto& set = c.symbolSets[k];
        const bool member = std::find(set.symbols.begin(), set.symbols.end(), s) != set.symbols.end();
        if (set.typeofSet == slots::SetsType::scatter) {
          scatter |= member;
          if (game) continue;  // the game keeps scatter sets off the lines
        }
        if (member || (info.isWild && set.allowWilds && !set.symbols.empty())) mask |= std::uint64_t{1} << k;
      }
      match_.push_back(mask);
      scatter_.push_back(scatter);
    }
    for (std::size_t k = 0; k < c.symbolSets.size(); ++k) {
      std::array<int, 8> pays{};
      for (std::size_t m = 0; m < c.setPays[k].pays.size() && m < 7; ++m) pays[m + 1] = c.setPays[k].pays[m];
      pays_.push_back(pays);
      if (c.symbolSets[k].typeofSet == slots::SetsType::scatter) scatterSet_ = static_cast<int>(k);
    }
    for (const auto& line : c.lines) {
      std::array<int, 5> cells{};
      for (int k = 0; k < 5; ++k) cells[k] = k * height_ + line.positions[k];
      lines_.push_back(cells);
    }
    counts_.assign(c.symbolSets.size() * 8, 0);
    grid_.fill(0);
    if (game_) {
      for (int r = 0; r < reels_; ++r) {
        for (int row = 0; row < height_; ++row) place(r, row, draw(r));
      }
    }
  }

  void spins(std::int64_t n) {
    for (std::int64_t i = 0; i < n; ++i) {
      if (game_) {
        for (int r = 0; r < reels_; ++r) {
          for (int row = height_ - 1; row >= 0; --row) {
            const int leaving = grid_[r * height_ + row];
            --onReel_[r][leaving];
            --onGrid_[leaving];
            place(r, row, draw(r));
          }
        }
      } else {
        onGrid_.fill(0);
        for (int r = 0; r < reels_; ++r) {
          onReel_[r].fill(0);
          for (int row = 0; row < height_; ++row) place(r, row, draw(r));
        }
      }
      std::int64_t pay = 0;
      for (const auto& cells : lines_) {
        std::uint64_t running = match_[grid_[cells[0]]];
        int best = 0, bestRun = 0, bestSet = -1;
        for (int k = 1; k <= 5 && running; ++k) {
          const std::uint64_t next = k < 5 ? running & match_[grid_[cells[k]]] : 0;
          for (std::uint64_t ended = running & ~next; ended; ended &= ended - 1) {
            const int set = std::countr_zero(ended);
            const int p = pays_[set][k];
            if (p <= 0) continue;
            if (!game_) ++counts_[set * 8 + k];
            if (k >= bestRun && p > best) best = p, bestRun = k, bestSet = set;
          }
          running = next;
        }
        if (game_ && bestSet >= 0) ++counts_[bestSet * 8 + bestRun];
        pay += best;
      }
      int scatters = 0;
      for (int r = 0; r < reels_; ++r) {
        for (int row = 1; row < height_ - 1; ++row) scatters += scatter_[grid_[r * height_ + row]];
      }
      const int scatterPay = (game_ && scatters < 3) ? 0 : pays_[scatterSet_][scatters];
      if (scatterPay > 0 || (game_ && scatters >= 3)) ++counts_[scatterSet_ * 8 + scatters];
      pay += scatterPay;
      losses_ += pay == 0;
      won_ += pay;
      wonSquared_ += static_cast<double>(pay) * static_cast<double>(pay);
    }
  }
  long long won() const { return won_; }

 private:
  int symbolOf(std::uint32_t r) const {
    return static_cast<int>(std::upper_bound(threshold_.begin(), threshold_.end(), r) - threshold_.begin());
  }
  int draw(int r) {
    for (;;) {
      const std::uint32_t x = twister_.GenerateUInt32();
      const std::uint8_t quick = byTop_[x >> 20];
      const int s = quick != 0xFF ? quick : symbolOf(x);
      if (!limited_[s] || (onReel_[r][s] < perReel_[s] && onGrid_[s] < total_[s])) return s;
    }
  }
  void place(int r, int row, int s) {
    grid_[r * height_ + row] = s;
    ++onReel_[r][s];
    ++onGrid_[s];
  }

  bool game_;
  int reels_, height_, scatterSet_ = 0;
  slots::MersenneTwister twister_;
  std::vector<std::uint32_t> threshold_;
  std::array<std::uint8_t, 4096> byTop_{};
  std::vector<std::uint8_t> limited_, scatter_;
  std::vector<int> perReel_, total_;
  std::vector<std::uint64_t> match_;
  std::vector<std::array<int, 8>> pays_;
  std::vector<std::array<int, 5>> lines_;
  std::array<int, 64> grid_{};
  std::array<std::array<int, 32>, 8> onReel_{};
  std::array<int, 32> onGrid_{};
  std::vector<long long> counts_;
  long long won_ = 0, losses_ = 0;
  double wonSquared_ = 0.0;
};

// Arg 0: reference rules, 1: game rules.
void BM_Floor(benchmark::State& state) {
  FloorSpin floor(benchMachine(), state.range(0) == 1);
  const std::int64_t spins = 200000;
  for (auto _ : state) {
    floor.spins(spins);
    benchmark::DoNotOptimize(floor.won());
  }
  state.SetItemsProcessed(state.iterations() * spins);
}
BENCHMARK(BM_Floor)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
