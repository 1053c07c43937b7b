#include "engine/simulation/SimulationWorker.h"

#include <algorithm>
#include <array>
#include <bit>
#include <optional>
#include <span>
#include <vector>

#include "engine/random/MersenneTwister.h"
#include "engine/random/RNCrypto.h"
#include "engine/simulation/FastGenerator.h"
#include "engine/simulation/GridCells.h"
#include "engine/simulation/LimitRoom.h"
#include "engine/simulation/LineGroups.h"
#include "engine/simulation/LineWeighing.h"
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

// A symbol by raw 32-bit output: the tables hold where the twister's range scaling passes each
// running weight. All of it inline, the rare search where a bucket holds two symbols too: a
// call in the draw loop would make its state go through memory.
[[gnu::always_inline]] inline int symbolForOutput(const ReelDraw& d, std::uint32_t r) {
  const std::uint8_t quick = d.byOutput[r >> 20];
  if (quick != SimulationTables::ambiguous) [[likely]] return quick;
  return static_cast<int>(std::upper_bound(d.threshold.begin(), d.threshold.end(), r) - d.threshold.begin());
}

// Every draw takes the draw loop's Cursor: where the draws stand in the source's stream, held
// by the loop as a local of its own. A member would be written back at every draw, since the
// source's refill is a call that could read it; a local stays in a register.

// The worker's own twister (or the fast generator), its outputs made a block at a time (the
// same stream, in the same order): the draw then reads the next one by the cursor's index.
template <class Generator>
class BlockDraw {
 public:
  struct Cursor {
    long long next = Generator::N;
  };
  explicit BlockDraw(std::uint32_t seed) : generator_(seed) {}
  [[gnu::always_inline]] int operator()(Cursor& at, const ReelDraw& d) {
    if (at.next == Generator::N) [[unlikely]] at.next = refill();
    return symbolForOutput(d, outputs_[at.next++]);
  }

 private:
  // Out of line: once in a block, and the draw loop stays small. The next index: 0.
  [[gnu::noinline]] long long refill() {
    generator_.GenerateBlock(outputs_);
    return 0;
  }
  Generator generator_;
  std::array<std::uint32_t, Generator::N> outputs_{};
};
using TwisterDraw = BlockDraw<MersenneTwister>;

// The engine generator's range, as the reels ask it.
class EngineDraw {
 public:
  struct Cursor {};  // the generator keeps its own place
  explicit EngineDraw(std::uint32_t seed) : random_(seed) {}
  int operator()(Cursor&, const ReelDraw& d) { return symbolForValue(d, random_.range(1, d.total + 1)); }

 private:
  platform::Random random_;
};

// The secure source, read ahead in blocks: the same bytes and the same range mapping as a
// source opened per draw, without a system call per draw.
class SecureDraw {
 public:
  struct Cursor {};  // the buffer keeps its own place
  int operator()(Cursor&, const ReelDraw& d) {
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

// The line wins of one spin, added to pay. Every line is read to the longest line's length (a
// shorter one ends in the blank cell) with no branch: per reel, the sets still running after
// it, ANDed from the cells' masks; a set whose run ends where its table pays is paying (Rising:
// pay tables that pay every run from their shortest paying one, so that a set pays when it
// runs that far). Most lines have none and cost no more than those ANDs (nothing of them is
// stored); a line that pays runs through its reels again into spare, and its paying sets are
// weighed in set order, as the evaluation's choice rule goes, a set's run being the number of
// reels it ran through.
template <bool Game, bool Rising, int Length>
void payLines(const SimulationTables& t, const std::uint64_t* __restrict match, std::uint64_t* __restrict spare,
              SimulationTally& tally, std::int64_t& pay) {
  const int length = Length > 0 ? Length : t.longestLine;
  if (length == 0) return;  // lines without cells: no run
  const std::uint64_t* __restrict paysAt = Rising ? t.payingFrom.data() : t.payingRun.data();
  const int* __restrict lineCells = t.lineCells.data();
  const std::uint64_t lineSets = t.lineSets;
  // The pay masks: in registers for the common length, else in the tables.
  std::array<std::uint64_t, (Length > 0 ? Length + 1 : 1)> masks;
  if constexpr (Length > 0) std::copy(paysAt, paysAt + Length + 1, masks.begin());
  auto payMask = [&](int k) {
    if constexpr (Length > 0) return masks[k];
    return paysAt[k];
  };
  for (int l = 0; l < t.linesPlayed; ++l) {
    const int* cells = lineCells + l * length;
    std::uint64_t now = lineSets & match[cells[0]];
    std::uint64_t paying = Rising ? now & payMask(1) : 0;
#pragma GCC unroll 8
    for (int k = 1; k < length; ++k) {
      const std::uint64_t next = now & match[cells[k]];
      paying |= Rising ? next & payMask(k + 1) : now & ~next & payMask(k);
      now = next;
    }
    if (!Rising) paying |= now & payMask(length);
    if (!paying) continue;
    now = lineSets;
    for (int k = 0; k < length; ++k) spare[k] = now &= match[cells[k]];
    weighLine<Game>(t, length, [&](int k) { return spare[k]; }, paying, tally, pay);
  }
}

// Scores the spin the cells show into tally (its lines, then its scatters, with the loss row
// and the spin's totals). Inline: it is the body of the run's loop, which reads the cells'
// symbols (grid) and line masks (match) once for all its spins.
template <bool Game, int Length>
[[gnu::always_inline]] inline void scoreSpin(const SimulationTables& t, const GridCells& cells, const std::uint16_t* grid,
                                             const std::uint64_t* match, std::optional<LineGroups>& groups,
                                             std::uint64_t* running, std::uint64_t* scatter, SimulationTally& tally) {
  std::int64_t pay = 0;
  if (groups) {
    if constexpr (Game) {
      groups->payGame(match, tally, pay);
    } else {
      groups->payReference(match, tally, pay);
    }
  } else if (t.paysFromShortestRun) {
    payLines<Game, true, Length>(t, match, running, tally, pay);
  } else {
    payLines<Game, false, Length>(t, match, running, tally, pay);
  }

  // Scatters: counts of every scatter set at once, in packed lanes (up to four sets in the
  // cells' own word).
  if (t.scatterSets > 0) {
    if (t.scatterWords == 1) {
      scatter[0] = cells.windowScatter();
    } else {
      std::fill(scatter, scatter + t.scatterWords, 0);
      for (int r = 0; r < t.reels; ++r) {
        for (int row = t.visibleBegin; row < t.visibleEnd; ++row) {
          const std::uint64_t* add = t.scatterAdd.data() + grid[r * t.height + row] * t.scatterWords;
          for (int w = 0; w < t.scatterWords; ++w) scatter[w] += add[w];
        }
      }
    }
    const int counts = t.visibleCells + 1;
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

  tally.recordLoss(pay == 0);
  tally.addSpin(pay);
}

// Room: the limits' room (LimitRoom.h). Game: the game's evaluation. Kept: the game's kept
// columns (where they can matter). Linked: kept columns with linked symbols, whose lower parts
// force the cell above. Length: the longest line's length when it is the common 5 (a loop the
// compiler unrolls), else 0.
template <class Draw, class Room, bool Game, bool Kept, bool Linked, int Length>
void play(const SimulationTables& t, Draw& draw, SimulationTally& tally, std::int64_t spins,
          std::atomic<std::int64_t>* done) {
  const int reels = t.reels;
  const int height = t.height;
  typename Draw::Cursor at;
  // A fresh grid every spin, or the reels' columns, kept.
  std::optional<GridCells> fresh;
  std::optional<Room> freshRoom;
  std::optional<ReelColumns<Room>> columns;
  if constexpr (Kept) {
    columns.emplace(t, draw, at);
  } else {
    fresh.emplace(t);
    freshRoom.emplace(t);
  }
  const GridCells& cells = Kept ? columns->cells() : *fresh;
  const std::uint16_t* grid = cells.symbols();
  const std::uint64_t* match = cells.lines();
  std::vector<std::uint64_t> running(t.longestLine);
  std::vector<std::uint64_t> scatter(t.scatterWords);
  const bool allRows = static_cast<int>(t.freshRows.size()) == height;  // as the reference rules draw
  std::optional<LineGroups> groups;
  if (LineGroups::usable(t)) groups.emplace(t);

  for (std::int64_t spin = 0; spin < spins; ++spin) {
    if constexpr (Kept) {
      at = columns->template spin<Linked>(draw, at);
    } else {
      // Reel by reel from the top row down, limits over what this spin has drawn so far (the
      // room is the whole room again at the next spin: nothing of it is kept).
      freshRoom->clear();
      auto room = freshRoom->access();
      GridCells::Access a = fresh->access();
      auto drawCell = [&](const ReelDraw& d, int cell) {
        int c;
        do {
          c = draw(at, d);
        } while (!room.accepts(c));
        room.take(c);
        a.show(cell, c);
      };
      for (int r = 0; r < reels; ++r) {
        const ReelDraw& d = t.draws[t.sharedDraw[r]];
        room.enterReel(r);
        if (allRows) {
          for (int row = 0; row < height; ++row) drawCell(d, r * height + row);
        } else {
          for (const int row : t.freshRows) drawCell(d, r * height + row);
        }
      }
    }
    scoreSpin<Game, Length>(t, cells, grid, match, groups, running.data(), scatter.data(), tally);
    if (done && (spin + 1) % progressStep == 0) done->fetch_add(progressStep, std::memory_order_relaxed);
  }
  tally.spins += spins;
  if (done) done->fetch_add(spins % progressStep, std::memory_order_relaxed);
}

template <class Draw, bool Game, bool Kept, bool Linked = false>
void playByLength(const SimulationTables& t, Draw& draw, SimulationTally& tally, std::int64_t spins,
                  std::atomic<std::int64_t>* done) {
  const bool five = t.longestLine == 5;
  if (PackedRoom::fits(t)) {
    five ? play<Draw, PackedRoom, Game, Kept, Linked, 5>(t, draw, tally, spins, done)
         : play<Draw, PackedRoom, Game, Kept, Linked, 0>(t, draw, tally, spins, done);
  } else {
    five ? play<Draw, RoomArrays, Game, Kept, Linked, 5>(t, draw, tally, spins, done)
         : play<Draw, RoomArrays, Game, Kept, Linked, 0>(t, draw, tally, spins, done);
  }
}

template <class Draw>
void playBy(const SimulationTables& t, Draw& draw, SimulationTally& tally, std::int64_t spins,
            std::atomic<std::int64_t>* done) {
  if (t.rules == SimulationRules::reference) {
    playByLength<Draw, false, false>(t, draw, tally, spins, done);
  } else if (t.columnsMatter) {
    const bool linked = std::any_of(t.forcedAbove.begin(), t.forcedAbove.end(), [](int above) { return above >= 0; });
    if (linked) {
      playByLength<Draw, true, true, true>(t, draw, tally, spins, done);
    } else {
      playByLength<Draw, true, true, false>(t, draw, tally, spins, done);
    }
  } else {
    playByLength<Draw, true, false>(t, draw, tally, spins, done);
  }
}

template <bool Game, int Length>
void scoreOne(const SimulationTables& t, const GridCells& cells, SimulationTally& tally) {
  std::vector<std::uint64_t> running(t.longestLine);
  std::vector<std::uint64_t> scatter(t.scatterWords);
  std::optional<LineGroups> groups;
  if (LineGroups::usable(t)) groups.emplace(t);
  scoreSpin<Game, Length>(t, cells, cells.symbols(), cells.lines(), groups, running.data(), scatter.data(), tally);
  ++tally.spins;
}

}  // namespace

void scoreColumns(const SimulationTables& t, const Columns& columns, SimulationTally& tally) {
  GridCells cells(t);
  GridCells::Access a = cells.access();
  for (int r = 0; r < t.reels && r < static_cast<int>(columns.size()); ++r) {
    const auto& column = columns[static_cast<std::size_t>(r)];
    for (int row = 0; row < t.height && row < static_cast<int>(column.size()); ++row) {
      const int symbol = column[static_cast<std::size_t>(row)];
      if (symbol >= 0 && symbol < t.symbols) a.show(r * t.height + row, symbol);
    }
  }
  const bool game = t.rules == SimulationRules::game;
  const bool five = t.longestLine == 5;
  if (game) {
    five ? scoreOne<true, 5>(t, cells, tally) : scoreOne<true, 0>(t, cells, tally);
  } else {
    five ? scoreOne<false, 5>(t, cells, tally) : scoreOne<false, 0>(t, cells, tally);
  }
}

SimulationWorker::SimulationWorker(const SimulationTables& tables, std::uint32_t seed)
    : tally(tables), tables_(tables), seed_(seed) {}

void SimulationWorker::run(std::int64_t spins, std::atomic<std::int64_t>* done) {
  if (tables_.generator == SimulationGenerator::fast) {
    BlockDraw<FastGenerator> draw(seed_);
    playBy(tables_, draw, tally, spins, done);
    return;
  }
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
