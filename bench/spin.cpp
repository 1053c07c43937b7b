// One whole spin of a 5-reel machine on the headless stage, frames stepped at 60 a second until
// the last reel settles: time per spin and heap allocations per spin once the pools are built.
//
//   BM_FreeSpin  the machine alone: reels, pools, evaluation, scatter checks, anticipation, events;
//   BM_PaidSpin  the same with the bet taken and made durable in the device's SQLite store, as
//                the game plays it.
//   BM_PaidSpinFrames  the frame times of a paid spin played at the pace of a 60 Hz display (each
//                frame starts 16.7 ms after the one before, as the window plays them): the frame
//                of the press (the bet is taken and saved in it) and the longest frame of the
//                spin, in milliseconds.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>
#include <memory>
#include <string>
#include <unistd.h>

#include "AllocationCounter.h"
#include "engine/machinefile/MachineBuilder.h"
#include "engine/random/RNGManager.h"
#include "engine/machine/Slot.h"
#include "engine/credits/SlotCredits.h"
#include "engine/machinefile/TemplateCatalogue.h"
#include "engine/reels/SlotReel.h"
#include "platform/GameObject.h"
#include "platform/Stage.h"
#include "platform/services/Log.h"
#include "platform/services/SqlitePreferenceStore.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;

// Five reels of six symbols with backgrounds and winboxes, one payline and a scatter set that
// anticipates from two scatters. Nothing pays and the scatter is limited to two on all reels, so
// no spin makes a win record: every spin takes the same path.
slots::MachineDefinition benchMachine(slots::TemplateCatalogue& catalogue) {
  slots::MachineDefinition m;
  m.name = "Bench";
  m.slot.numberOfReels = 5;
  m.slot.debugMode = false;
  m.slot.activeRNG = slots::pRNGs::RngMersenneTwister;
  for (int i = 0; i < 6; ++i) {
    m.slot.symbolPrefabs.push_back(catalogue.find("symbol" + std::to_string(i)));
    m.slot.symbolBgPrefabs.push_back(catalogue.find("background"));
    m.slot.winboxPrefabs.push_back(catalogue.find("winbox"));
    m.slot.symbolFrequencies.push_back(10 - i);
  }
  m.slot.symbolInfo.resize(6);
  m.slot.symbolInfo[5].clampPerReel = 1;
  m.slot.symbolInfo[5].clampTotal = 2;
  m.slot.symbolSets = {slots::SymbolSet{slots::SetsType::normal, {0, 1}, true},
                       slots::SymbolSet{slots::SetsType::scatter, {5}, false}};
  m.slot.setPays = {slots::SetPays{{0, 0, 0, 0, 0}, {}, {}, {}},
                    slots::SetPays{{0, 0, 0, 0, 0}, {false, true}, {}, {}}};
  m.slot.symbolSetNames = {"Pair", "Scatter"};
  m.slot.lines = {slots::Payline{{2, 2, 2, 2, 2}}};
  m.credits.persistant = false;
  m.credits.credits = 1000000000;
  return m;
}

bool settled(const slots::Slot& slot) {
  if (slot.state() == slots::SlotState::spinning || slot.state() == slots::SlotState::snapping) return false;
  for (const auto& [key, reel] : slot.reels()) {
    if (reel->isSpinning()) return false;
  }
  return true;
}

void spinOnce(platform::Stage& stage, slots::Slot& slot, bool free) {
  slot.spin(free);
  while (!settled(slot)) stage.frame(kDt);
}

// A folder of its own for the store, removed after the stage that uses it is gone.
struct TempFolder {
  std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("velmora-bench-spin-" + std::to_string(getpid()));
  ~TempFolder() { std::filesystem::remove_all(path); }
};

// A machine on a stage over an SQLite store in a folder of its own, every container grown.
struct BenchRig {
  explicit BenchRig(bool free) {
    platform::log::setConsoleEnabled(false);
    slots::RNGManager::seedShared(12345u);
    services.prefs = std::make_shared<platform::SqlitePreferenceStore>(folder.path / "prefs.db");
    stage = std::make_unique<platform::Stage>(services);
    platform::Scene& scene = stage->openEmptyScene("Bench");
    slot = slots::buildMachine(scene, benchMachine(catalogue)).getComponent<slots::Slot>();
    stage->frame(kDt);
    for (int i = 0; i < 20; ++i) spinOnce(*stage, *slot, free);
  }
  const TempFolder folder;
  slots::TemplateCatalogue catalogue{slots::TemplateCatalogue::Mode::Placeholders};
  platform::Services services = platform::Services::forTests();
  std::unique_ptr<platform::Stage> stage;
  slots::Slot* slot = nullptr;
};

void runSpins(benchmark::State& state, bool free) {
  BenchRig rig(free);
  platform::Stage& stage = *rig.stage;
  slots::Slot& slot = *rig.slot;

  const std::size_t before = bench::allocations();
  std::size_t spins = 0;
  for (auto _ : state) {
    spinOnce(stage, slot, free);
    ++spins;
  }
  state.counters["allocs_per_spin"] =
      static_cast<double>(bench::allocations() - before) / static_cast<double>(spins);
}

// The press runs inside a frame, as a button's handler does: the frame's time includes it.
void BM_PaidSpinFrames(benchmark::State& state) {
  BenchRig rig(false);
  platform::Stage& stage = *rig.stage;
  slots::Slot& slot = *rig.slot;
  using Clock = std::chrono::steady_clock;
  using Ms = std::chrono::duration<double, std::milli>;
  const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kDt));
  double pressSum = 0.0, longestSum = 0.0, longestEver = 0.0;
  std::size_t spins = 0;
  for (auto _ : state) {
    auto begin = Clock::now();
    slot.spin(false);
    stage.frame(kDt);
    const double press = Ms(Clock::now() - begin).count();
    double longest = press;
    while (!settled(slot)) {
      std::this_thread::sleep_until(begin + period);
      begin = Clock::now();
      stage.frame(kDt);
      longest = std::max(longest, Ms(Clock::now() - begin).count());
    }
    std::this_thread::sleep_until(begin + period);
    pressSum += press;
    longestSum += longest;
    longestEver = std::max(longestEver, longest);
    ++spins;
  }
  const auto n = static_cast<double>(std::max<std::size_t>(spins, 1));
  state.counters["press_frame_ms"] = pressSum / n;
  state.counters["longest_frame_ms"] = longestSum / n;
  state.counters["worst_frame_ms"] = longestEver;
}

void BM_FreeSpin(benchmark::State& state) { runSpins(state, true); }
void BM_PaidSpin(benchmark::State& state) { runSpins(state, false); }

BENCHMARK(BM_FreeSpin)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaidSpin)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaidSpinFrames)->Unit(benchmark::kMillisecond)->Iterations(12);

}  // namespace

BENCHMARK_MAIN();
