#include "engine/simulation/FastSimulator.h"

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <stdexcept>

#include "engine/simulation/SimulationLimits.h"
#include "engine/simulation/SimulationTables.h"
#include "engine/simulation/SimulationWorker.h"

namespace slots {

std::vector<std::string> FastSimulator::check(const SlotConfig& config, const SimulationSettings& settings) {
  std::vector<std::string> problems = SimulationLimits::check(config, settings);
  for (auto& p : SimulationTables::check(config)) problems.push_back(std::move(p));
  return problems;
}

std::uint32_t FastSimulator::workerSeed(std::uint32_t seed, int worker) {
  // Golden-ratio steps keep the workers' seeds apart; worker 0 keeps the run's seed.
  return seed + static_cast<std::uint32_t>(worker) * 0x9E3779B9u;
}

SimulationResult FastSimulator::run(const SlotConfig& config, const SimulationSettings& settings,
                                    const Progress& progress) {
  if (const auto problems = check(config, settings); !problems.empty()) {
    throw std::invalid_argument(SimulationLimits::describe(problems));
  }
  const auto started = std::chrono::steady_clock::now();
  const SimulationTables tables(config, settings);
  const int threads = static_cast<int>(std::min<std::int64_t>(settings.threads, settings.spins));

  std::vector<std::unique_ptr<SimulationWorker>> workers(threads);
  std::atomic<std::int64_t> done{0};
  std::vector<std::future<void>> jobs;
  for (int w = 0; w < threads; ++w) {
    const std::int64_t share = settings.spins / threads + (w < settings.spins % threads ? 1 : 0);
    jobs.push_back(std::async(std::launch::async, [&, w, share] {
      // Made on its own thread, so that no two workers' tallies share a cache line.
      workers[w] = std::make_unique<SimulationWorker>(tables, workerSeed(settings.seed, w));
      workers[w]->run(share, &done);
    }));
  }
  for (auto& job : jobs) {
    while (job.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready) {
      if (progress) progress(done.load(std::memory_order_relaxed), settings.spins);
    }
  }
  for (auto& job : jobs) job.get();  // a worker's failure, if any
  if (progress) progress(settings.spins, settings.spins);

  SimulationTally& total = workers[0]->tally;
  for (int w = 1; w < threads; ++w) total.merge(workers[w]->tally);

  SimulationResult result;
  result.settings = settings;
  result.settings.threads = threads;
  result.source = config.activeRNG;
  result.bet = tables.bet;
  result.totalwon = total.totalwon;
  result.totalbet = settings.spins * settings.linesPlayed * tables.bet;
  result.totalwonSquared = total.totalwonSquared;
  result.scatterStops = total.scatterStops;
  ResultCountMap rows = total.rows();
  result.statistics = ReturnStatistics::calculate(
      rows, static_cast<double>(settings.spins) * static_cast<double>(settings.linesPlayed));
  result.resultCounts = rows.orderedByWinTotal();
  result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  return result;
}

}  // namespace slots
