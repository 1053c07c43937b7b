// Spins per second of the return simulators, side by side on one 5-reel, 5-row, 20-line machine
// of a dozen symbols with limits: the reference simulator, the fast simulator on one worker
// (both rule sets, the machine's twister and --rng fast) and on 1, 2, 4, 8 and every core, and
// beside them a floor written for speed (below) under both rule sets.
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

// Args: rules (0 reference, 1 game), generator (0 the machine's twister, 1 --rng fast).
void BM_FastOneWorker(benchmark::State& state) {
  slots::SimulationSettings s = settings(1, 1);
  s.rules = state.range(0) == 1 ? slots::SimulationRules::game : slots::SimulationRules::reference;
  s.generator = state.range(1) == 1 ? slots::SimulationGenerator::fast : slots::SimulationGenerator::machine;
  const slots::SimulationTables tables(benchMachine(), s);
  slots::SimulationWorker worker(tables, 42);
  const std::int64_t spins = 200000;
  for (auto _ : state) {
    worker.run(spins);
    benchmark::DoNotOptimize(worker.tally.totalwon);
  }
  state.SetItemsProcessed(state.iterations() * spins);
}
BENCHMARK(BM_FastOneWorker)->Args({0, 0})->Args({1, 0})->Args({0, 1})->Args({1, 1})->Unit(benchmark::kMillisecond);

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

// The floor: a full spin written for speed on this machine's shape (5 reels of 5 rows, lines
// across all 5), outside the simulator's framework, as a developer would write it for one
// machine class: MT19937 (the machine's own, its state regenerated without divisions and
// tempered a block of 624 outputs at a time, read by an index in a register); each cell drawn exactly (a table by the output's top bits, a search where a
// bucket holds two symbols), the cell's symbol, line-set mask and scatter flag stored as it is
// drawn; every symbol's counts kept in bytes and checked against its limits without a branch (a
// limit of 255 stands for none); every payline's
// five masks ANDed without a branch, the paying sets picked out of them at once, a line with
// none left at once; the scatter set counted in the window; the pays tallied per set and run
// and per spin (total and squares). Reference rules draw a fresh grid from the top; game rules
// keep the columns and redraw every cell from the bottom against the others.
class FloorSpin {
 public:
  static constexpr int kReels = 5, kRows = 5, kCells = kReels * kRows;

  FloorSpin(const slots::SlotConfig& c, bool game) : game_(game), twister_(42) {
    if (c.numberOfReels != kReels || c.reelHeight != kRows) throw std::invalid_argument("the floor plays 5 x 5 machines");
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
      perReel_[s] = static_cast<std::uint8_t>(info.clampPerReel >= 1 ? std::min(info.clampPerReel, 255) : 255);
      total_[s] = static_cast<std::uint8_t>(info.clampPerReel >= 1 && info.clampTotal >= 1 ? std::min(info.clampTotal, 255) : 255);
      for (std::size_t k = 0; k < c.symbolSets.size(); ++k) {
        const auto& set = c.symbolSets[k];
        const bool member = std::find(set.symbols.begin(), set.symbols.end(), s) != set.symbols.end();
        if (set.typeofSet == slots::SetsType::scatter) {
          scatter_[s] |= member;
          if (game) continue;  // the game keeps scatter sets off the lines
        }
        if (member || (info.isWild && set.allowWilds && !set.symbols.empty())) match_[s] |= std::uint64_t{1} << k;
      }
    }
    for (std::size_t k = 0; k < c.symbolSets.size(); ++k) {
      std::array<int, 8> pays{};
      for (std::size_t m = 0; m < c.setPays[k].pays.size() && m < 7; ++m) pays[m + 1] = c.setPays[k].pays[m];
      pays_.push_back(pays);
      for (int run = 1; run <= kReels; ++run) {
        if (pays[run] > 0) payingRun_[run] |= std::uint64_t{1} << k;
      }
      if (c.symbolSets[k].typeofSet == slots::SetsType::scatter) scatterSet_ = static_cast<int>(k);
    }
    for (const auto& line : c.lines) {
      std::array<std::uint8_t, kReels> cells{};
      for (int k = 0; k < kReels; ++k) cells[k] = static_cast<std::uint8_t>(k * kRows + line.positions[k]);
      lines_.push_back(cells);
    }
    counts_.assign(c.symbolSets.size() * 8, 0);
    if (game_) {
      for (int r = 0; r < kReels; ++r) {
        for (int row = 0; row < kRows; ++row) place(r, r * kRows + row, draw(r, next_));
      }
    }
  }

  void spins(std::int64_t n) {
    int next = next_;  // a local: the block's refill, a call, cannot touch it, so it stays in a register
    for (std::int64_t i = 0; i < n; ++i) {
      if (game_) {
        for (int r = 0; r < kReels; ++r) {
          for (int row = kRows - 1; row >= 0; --row) {
            const int cell = r * kRows + row;
            const int leaving = grid_[cell];
            --onReel_[r][leaving];
            --onGrid_[leaving];
            place(r, cell, draw(r, next));
          }
        }
      } else {
        onGrid_.fill(0);
        for (auto& reel : onReel_) reel.fill(0);
        for (int r = 0; r < kReels; ++r) {
          for (int row = 0; row < kRows; ++row) place(r, r * kRows + row, draw(r, next));
        }
      }
      std::int64_t pay = 0;
      for (const auto& cells : lines_) {
        const std::uint64_t m1 = cellMatch_[cells[0]], m2 = m1 & cellMatch_[cells[1]], m3 = m2 & cellMatch_[cells[2]],
                            m4 = m3 & cellMatch_[cells[3]], m5 = m4 & cellMatch_[cells[4]];
        const std::array<std::uint64_t, 6> ended{0, m1 & ~m2 & payingRun_[1], m2 & ~m3 & payingRun_[2],
                                                 m3 & ~m4 & payingRun_[3], m4 & ~m5 & payingRun_[4], m5 & payingRun_[5]};
        if (!(ended[1] | ended[2] | ended[3] | ended[4] | ended[5])) continue;
        int best = 0, bestRun = 0, bestSet = -1;
        for (int k = 1; k <= kReels; ++k) {
          for (std::uint64_t e = ended[k]; e; e &= e - 1) {
            const int set = std::countr_zero(e);
            const int p = pays_[set][k];
            if (!game_) ++counts_[set * 8 + k];
            if (k >= bestRun && p > best) best = p, bestRun = k, bestSet = set;
          }
        }
        if (game_ && bestSet >= 0) ++counts_[bestSet * 8 + bestRun];
        pay += best;
      }
      int scatters = 0;
      for (int r = 0; r < kReels; ++r) {
        for (int row = 1; row < kRows - 1; ++row) scatters += cellScatter_[r * kRows + row];
      }
      const int scatterPay = (game_ && scatters < 3) ? 0 : pays_[scatterSet_][scatters];
      if (scatterPay > 0 || (game_ && scatters >= 3)) ++counts_[scatterSet_ * 8 + scatters];
      pay += scatterPay;
      losses_ += pay == 0;
      won_ += pay;
      wonSquared_ += static_cast<double>(pay) * static_cast<double>(pay);
    }
    next_ = next;
  }
  long long won() const { return won_; }

 private:
  int symbolOf(std::uint32_t r) const {
    return static_cast<int>(std::upper_bound(threshold_.begin(), threshold_.end(), r) - threshold_.begin());
  }
  int draw(int r, int& next) {
    for (;;) {
      if (next == slots::MersenneTwister::N) {
        twister_.GenerateBlock(outputs_);
        next = 0;
      }
      const std::uint32_t x = outputs_[next++];
      const std::uint8_t quick = byTop_[x >> 20];
      const int s = quick != 0xFF ? quick : symbolOf(x);
      const int fits = int{onReel_[r][s] < perReel_[s]} & int{onGrid_[s] < total_[s]};  // both, no branch
      if (fits) return s;
    }
  }
  void place(int r, int cell, int s) {
    grid_[cell] = static_cast<std::uint8_t>(s);
    cellMatch_[cell] = match_[s];
    cellScatter_[cell] = scatter_[s];
    ++onReel_[r][s];
    ++onGrid_[s];
  }

  bool game_;
  int scatterSet_ = 0;
  slots::MersenneTwister twister_;
  std::array<std::uint32_t, slots::MersenneTwister::N> outputs_{};
  int next_ = slots::MersenneTwister::N;
  std::vector<std::uint32_t> threshold_;
  std::array<std::uint8_t, 4096> byTop_{};
  std::array<std::uint8_t, 32> scatter_{};
  std::array<std::uint8_t, 32> perReel_{}, total_{};  // 255: no limit (a 25-cell grid never holds that many)
  std::array<std::uint64_t, 32> match_{};
  std::array<std::uint64_t, 8> payingRun_{};
  std::vector<std::array<int, 8>> pays_;
  std::vector<std::array<std::uint8_t, kReels>> lines_;
  std::array<std::uint8_t, kCells> grid_{}, cellScatter_{};
  std::array<std::uint64_t, kCells> cellMatch_{};
  std::array<std::array<std::uint8_t, 32>, kReels> onReel_{};
  std::array<std::uint8_t, 32> onGrid_{};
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
