/*
 * Plays a simulation run across several threads and turns the outcome into one result. A run
 * checks its input, compiles the configuration into tables that the workers read by reference,
 * plays the spins, then merges the tallies and derives the statistics. Seed and spin share depend
 * only on the settings and the worker's index, so a part of the workers can be played elsewhere
 * and still fit the whole run. The tallies must reach the report complete and in worker order.
 */
#include "engine/simulation/FastSimulator.h"

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>

#include "engine/simulation/SimulationLimits.h"
#include "engine/simulation/SimulationTables.h"
#include "engine/simulation/SimulationWorker.h"

namespace slots {

std::vector<std::string> FastSimulator::check(const SlotConfig& config, const SimulationSettings& settings) {
  std::vector<std::string> problems = SimulationLimits::check(config, settings);
  for (auto& p : SimulationTables::check(config)) problems.push_back(std::move(p));
  return problems;
}

// The product and sum wrap modulo 2^32. The multiplier is odd, so different worker numbers never
// share a seed within a run.
std::uint32_t FastSimulator::workerSeed(std::uint32_t seed, int worker) {
  // Golden-ratio steps keep the workers' seeds apart; worker 0 keeps the run's seed.
  return seed + static_cast<std::uint32_t>(worker) * 0x9E3779B9u;
}

std::int64_t FastSimulator::workerSpins(const SimulationSettings& settings, int worker) {
  // The remainder goes one spin each to the first workers, so the shares add up to the whole: 10
  // spins on 4 threads give 3, 3, 2, 2.
  return settings.spins / settings.threads + (worker < settings.spins % settings.threads ? 1 : 0);
}

std::vector<SimulationTally> FastSimulator::playWorkers(const SimulationTables& tables, const SimulationSettings& settings,
                                                        int first, int count, const Progress& progress) {
  std::vector<std::unique_ptr<SimulationWorker>> workers(count);
  std::int64_t spins = 0;
  // Only this part's spins are summed, so that progress ends at its own total when first and count
  // cover some of the workers.
  for (int w = first; w < first + count; ++w) spins += workerSpins(settings, w);
  std::atomic<std::int64_t> done{0};
  // The workers start once all of them could be made: a system out of threads refuses the run
  // at once instead of after the spins of those it could start.
  std::promise<bool> start;
  const std::shared_future<bool> go = start.get_future().share();
  std::vector<std::future<void>> jobs;
  try {
    for (int i = 0; i < count; ++i) {
      jobs.push_back(std::async(std::launch::async, [&, i] {
        if (!go.get()) return;
        // Made on its own thread, so that no two workers' tallies or tables share a cache line.
        workers[i] = std::make_unique<SimulationWorker>(tables, workerSeed(settings.seed, first + i));
        workers[i]->run(workerSpins(settings, first + i), &done);
      }));
    }
  } catch (const std::system_error& e) {
    // The jobs already started are blocked on this answer; without it the waits below would never
    // end.
    start.set_value(false);
    for (auto& job : jobs) job.wait();
    throw std::runtime_error("the system could start only " + std::to_string(jobs.size()) + " of the " +
                             std::to_string(count) + " worker threads asked for (" + e.what() + "): use fewer workers");
  }
  start.set_value(true);
  // Waiting in slices of 100 ms lets the calling thread report progress. After this loop every job
  // has ended, so an exception rethrown below leaves no thread using these locals.
  for (auto& job : jobs) {
    while (job.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready) {
      if (progress) progress(done.load(std::memory_order_relaxed), spins);
    }
  }
  for (auto& job : jobs) job.get();  // a worker's failure, if any
  if (progress) progress(spins, spins);
  std::vector<SimulationTally> tallies;
  for (auto& w : workers) tallies.push_back(std::move(w->tally));
  return tallies;
}

SimulationResult FastSimulator::report(const SlotConfig& config, const SimulationTables& tables,
                                       const SimulationSettings& settings, std::vector<SimulationTally>& tallies) {
  // The sum is built in the caller's first tally, so the vector must not be empty, and a second
  // report from it would count the other workers twice.
  SimulationTally& total = tallies.front();
  for (std::size_t w = 1; w < tallies.size(); ++w) total.merge(tallies[w]);
  SimulationResult result;
  result.settings = settings;
  result.source = config.activeRNG;
  result.bet = tables.bet;
  result.totalwon = total.totalwon;
  result.totalbet = settings.spins * settings.linesPlayed * tables.bet;
  result.totalwonSquared = static_cast<double>(total.totalwonSquared);
  result.scatterStops = total.scatterStops;
  result.largestWin = total.largestWin;
  result.features = total.features;
  ResultCountMap rows = total.rows();
  // The count is of line bets, not spins: 1000 spins on 20 lines make 20000.
  result.statistics = ReturnStatistics::calculate(
      rows, static_cast<double>(settings.spins) * static_cast<double>(settings.linesPlayed));
  result.resultCounts = rows.orderedByWinTotal();
  return result;
}

SimulationResult FastSimulator::run(const SlotConfig& config, const SimulationSettings& settings,
                                    const Progress& progress) {
  if (const auto problems = check(config, settings); !problems.empty()) {
    throw std::invalid_argument(SimulationLimits::describe(problems));
  }
  const auto started = std::chrono::steady_clock::now();
  const SimulationTables tables(config, settings);
  SimulationSettings run = settings;
  // No worker is left without a spin: 3 spins on 8 threads run as 3 workers. The result's settings
  // carry this reduced number.
  run.threads = static_cast<int>(std::min<std::int64_t>(settings.threads, settings.spins));
  std::vector<SimulationTally> tallies = playWorkers(tables, run, 0, run.threads, progress);
  SimulationResult result = report(config, tables, run, tallies);
  result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  return result;
}

}  // namespace slots
