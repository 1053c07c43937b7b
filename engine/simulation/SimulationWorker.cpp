#include "engine/simulation/SimulationWorker.h"

#include <algorithm>
#include <array>
#include <bit>
#include <optional>
#include <span>
#include <vector>

#include "engine/random/MersenneTwister.h"
#include "engine/random/RNCrypto.h"
#include "engine/simulation/ReelColumns.h"
#include "platform/services/Random.h"
#include "platform/services/SecureRandom.h"

namespace slots {

namespace {

using ReelDraw = SimulationTables::ReelDraw;

int symbolForValue(const ReelDraw& d, int value) {
  if (!d.byValue.empty()) return d.byValue[value];
  return static_cast<int>(std::lower_bound(d.cumulative.begin(), d.cumulative.end(), value) - d.cumulative.begin());
}

// The worker's own twister, read by raw output: the tables hold where its range scaling
// passes each running weight.
class TwisterDraw {
 public:
  explicit TwisterDraw(std::uint32_t seed) : twister_(seed) {}
  int operator()(const ReelDraw& d) {
    const std::uint32_t r = twister_.GenerateUInt32();
    const std::uint8_t quick = d.byOutput[r >> 20];
    if (quick != SimulationTables::ambiguous) return quick;
    return static_cast<int>(std::upper_bound(d.threshold.begin(), d.threshold.end(), r) - d.threshold.begin());
  }

 private:
  MersenneTwister twister_;
};

// The engine generator's range, as the reels ask it.
class EngineDraw {
 public:
  explicit EngineDraw(std::uint32_t seed) : random_(seed) {}
  int operator()(const ReelDraw& d) { return symbolForValue(d, random_.range(1, d.total + 1)); }

 private:
  platform::Random random_;
};

// The secure source, read ahead in blocks: the same bytes and the same range mapping as a
// source opened per draw, without a system call per draw.
class SecureDraw {
 public:
  int operator()(const ReelDraw& d) {
    return symbolForValue(d, RNCrypto::GetRandomIntBetween(1, d.total + 1, [this](std::span<std::uint8_t> out) {
                            for (auto& b : out) {
                              if (next_ == buffer_.size()) {
                                source_.fill(std::span<std::uint8_t>(buffer_));
                                next_ = 0;
                              }
                              b = buffer_[next_++];
                            }
                          }));
  }

 private:
  platform::SecureRandom source_;
  std::array<std::uint8_t, 4096> buffer_{};
  std::size_t next_ = buffer_.size();
};

constexpr std::int64_t progressStep = 4096;

// Game: the game's evaluation. Kept: the game's kept columns (where they can matter). Linked:
// kept columns with linked symbols, whose lower parts force the cell above.
template <class Draw, bool Game, bool Kept, bool Linked = false>
void play(const SimulationTables& t, Draw& draw, SimulationTally& tally, std::int64_t spins,
          std::atomic<std::int64_t>* done) {
  const int reels = t.reels;
  const int height = t.height;
  const int symbols = t.symbols;
  const int runs = t.longestLine + 1;
  const int counts = t.visibleCells + 1;
  // A fresh grid every spin, or the reels' columns, kept.
  std::vector<int> fresh(Kept ? 0 : static_cast<std::size_t>(reels) * height);
  std::vector<std::uint64_t> freshMatch(fresh.size());  // per cell: the sets its symbol runs for
  std::vector<int> onReel(Kept ? 0 : symbols + 1), onGrid(Kept ? 0 : symbols + 1);
  std::optional<ReelColumns> columns;
  if constexpr (Kept) columns.emplace(t, draw);
  const int* grid = Kept ? columns->grid() : fresh.data();
  const std::uint64_t* match = Kept ? columns->match() : freshMatch.data();
  std::vector<std::uint64_t> scatter(t.scatterWords);
  const std::uint64_t* payingRun = t.payingRun.data();
  const std::uint8_t* acceptedAtOnce = t.acceptedAtOnce.data();
  std::array<int, SimulationTables::maxSets> runOf{};  // per paying set of the line: its run

  for (std::int64_t spin = 0; spin < spins; ++spin) {
    if constexpr (Kept) {
      columns->template spin<Linked>(draw);
    } else {
      // Reel by reel from the top row down, limits over what this spin has drawn so far.
      std::fill(onGrid.begin(), onGrid.end(), 0);
      for (int r = 0; r < reels; ++r) {
        std::fill(onReel.begin(), onReel.end(), 0);
        const ReelDraw& d = t.draws[r];
        for (const int row : t.freshRows) {
          int c = draw(d);
          while (!acceptedAtOnce[c] && (t.rejected[c] | (onReel[c] >= t.perReelLimit[c]) | (onGrid[c] >= t.totalLimit[c]))) {
            c = draw(d);
          }
          ++onReel[c];
          ++onGrid[c];
          fresh[r * height + row] = c;
          freshMatch[r * height + row] = t.lineMatch[c];
        }
      }
    }

    // Lines: one pass over a line narrows the sets still running, and a set whose run ends at
    // a length it pays for is caught, with its run, as it drops out. The paying sets are then
    // weighed in set order, as the evaluation's choice rule goes.
    std::int64_t pay = 0;
    for (int l = 0; l < t.linesPlayed; ++l) {
      const int* cells = t.lineCells.data() + l * t.longestLine;
      const int length = t.lineLength[l];
      std::uint64_t running = t.lineSets, paying = 0;
      for (int k = 0; k < length && running; ++k) {
        const std::uint64_t next = running & match[cells[k]];
        const std::uint64_t ended = running & ~next & payingRun[k];
        for (std::uint64_t e = ended; e; e &= e - 1) runOf[std::countr_zero(e)] = k;
        paying |= ended;
        running = next;
      }
      const std::uint64_t full = running & payingRun[length];
      for (std::uint64_t e = full; e; e &= e - 1) runOf[std::countr_zero(e)] = length;
      paying |= full;
      if (!paying) continue;
      int bestPay = 0, bestRun = 0, bestCombo = -1;
      for (; paying; paying &= paying - 1) {
        const int s = std::countr_zero(paying);
        const int run = runOf[s];
        const int at = s * runs + run;
        if (run >= bestRun && t.runPay[at] > bestPay) {
          bestPay = t.runPay[at];
          bestRun = run;
          bestCombo = t.runCombo[at];
        }
        if (!Game) tally.record(t.runCombo[at]);
      }
      if (Game) tally.record(bestCombo);
      pay += bestPay;
    }

    // Scatters: counts of every scatter set at once, in packed lanes.
    if (t.scatterSets > 0) {
      std::fill(scatter.begin(), scatter.end(), 0);
      for (int r = 0; r < reels; ++r) {
        for (int row = t.visibleBegin; row < t.visibleEnd; ++row) {
          const std::uint64_t* add = t.scatterAdd.data() + grid[r * height + row] * t.scatterWords;
          for (int w = 0; w < t.scatterWords; ++w) scatter[w] += add[w];
        }
      }
      for (int j = 0; j < t.scatterSets; ++j) {
        const int count = static_cast<int>(scatter[j / SimulationTables::lanesPerWord] >>
                                           (16 * (j % SimulationTables::lanesPerWord)) & 0xFFFFu);
        const int at = j * counts + count;
        if (Game && t.scatterStops[at]) {
          ++tally.scatterStops;
          break;
        }
        pay += t.scatterPay[at];
        if (t.scatterCombo[at] >= 0) tally.record(t.scatterCombo[at]);
      }
    }

    if (pay == 0) tally.record(SimulationTables::lossCombo);
    tally.addSpin(pay);
    if (done && (spin + 1) % progressStep == 0) done->fetch_add(progressStep, std::memory_order_relaxed);
  }
  tally.spins += spins;
  if (done) done->fetch_add(spins % progressStep, std::memory_order_relaxed);
}

template <class Draw>
void playBy(const SimulationTables& t, Draw& draw, SimulationTally& tally, std::int64_t spins,
            std::atomic<std::int64_t>* done) {
  if (t.rules == SimulationRules::reference) {
    play<Draw, false, false>(t, draw, tally, spins, done);
  } else if (t.columnsMatter) {
    const bool linked = std::any_of(t.forcedAbove.begin(), t.forcedAbove.end(), [](int above) { return above >= 0; });
    if (linked) {
      play<Draw, true, true, true>(t, draw, tally, spins, done);
    } else {
      play<Draw, true, true, false>(t, draw, tally, spins, done);
    }
  } else {
    play<Draw, true, false>(t, draw, tally, spins, done);
  }
}

}  // namespace

SimulationWorker::SimulationWorker(const SimulationTables& tables, std::uint32_t seed)
    : tally(tables), tables_(tables), seed_(seed) {}

void SimulationWorker::run(std::int64_t spins, std::atomic<std::int64_t>* done) {
  switch (tables_.source) {
    case pRNGs::RngMersenneTwister: {
      TwisterDraw draw(seed_);
      playBy(tables_, draw, tally, spins, done);
      return;
    }
    case pRNGs::RngNative: {
      EngineDraw draw(seed_);
      playBy(tables_, draw, tally, spins, done);
      return;
    }
    case pRNGs::RngCrypto: {
      SecureDraw draw;
      playBy(tables_, draw, tally, spins, done);
      return;
    }
  }
}

}  // namespace slots
