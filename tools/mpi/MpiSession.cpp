/*
 * Splits one simulation over MPI ranks and joins the tallies on rank 0. The constructor starts MPI
 * and the destructor ends it, so the other methods must run within the session's life. agree,
 * worst and simulate are collective: every rank has to call them in the same order, or the others
 * wait forever.
 */
#include "tools/mpi/MpiSession.h"

#include <mpi.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <vector>

#include "engine/simulation/SimulationTables.h"

namespace slotsim {

MpiSession::MpiSession() {
  int provided = 0;
  // Only this thread calls MPI; the workers are threads of their own.
  MPI_Init_thread(nullptr, nullptr, MPI_THREAD_FUNNELED, &provided);
  MPI_Comm_rank(MPI_COMM_WORLD, &rank_);
  MPI_Comm_size(MPI_COMM_WORLD, &ranks_);
}

MpiSession::~MpiSession() { MPI_Finalize(); }

std::uint32_t MpiSession::agree(std::uint32_t value) const {
  MPI_Bcast(&value, 1, MPI_UINT32_T, 0, MPI_COMM_WORLD);
  return value;
}

// The highest status counts as the worst: ranks ending with 0, 2 and 1 all get 2.
int MpiSession::worst(int status) const {
  int all = status;
  MPI_Allreduce(&status, &all, 1, MPI_INT, MPI_MAX, MPI_COMM_WORLD);
  return all;
}

std::optional<slots::SimulationResult> MpiSession::simulate(const slots::SlotConfig& config,
                                                            const slots::SimulationSettings& settings, int workersPerRank,
                                                            const slots::FastSimulator::Progress& progress) {
  const auto started = std::chrono::steady_clock::now();
  slots::SimulationSettings whole = settings;
  // As one process: no more workers than spins.
  whole.threads = static_cast<int>(std::min<std::int64_t>(static_cast<std::int64_t>(workersPerRank) * ranks_, settings.spins));
  // Both ends are clamped to the worker total, so late ranks may get a short share or none. With 3
  // ranks of 4 workers and 5 spins, the ranks start at 0, 4 and 5 and play 4, 1 and 0 workers.
  const int first = std::min(whole.threads, rank_ * workersPerRank);
  const int count = std::min(whole.threads, first + workersPerRank) - first;
  const slots::SimulationTables tables(config, whole);

  std::vector<std::int64_t> words;
  if (count > 0) {
    for (const auto& tally : slots::FastSimulator::playWorkers(tables, whole, first, count, progress)) {
      const std::vector<std::int64_t> w = tally.toWords();
      words.insert(words.end(), w.begin(), w.end());
    }
  }
  // A rank without workers still joins both gathers, sending zero words.
  const int mine = static_cast<int>(words.size());
  std::vector<int> sizes(rank_ == 0 ? ranks_ : 0);
  MPI_Gather(&mine, 1, MPI_INT, sizes.data(), 1, MPI_INT, 0, MPI_COMM_WORLD);
  std::vector<int> offsets(sizes.size(), 0);
  // Offsets count words, not bytes: sizes 40, 10, 0 give offsets 0, 40, 50.
  for (std::size_t r = 1; r < sizes.size(); ++r) offsets[r] = offsets[r - 1] + sizes[r - 1];
  std::vector<std::int64_t> all(rank_ == 0 ? static_cast<std::size_t>(offsets.back() + sizes.back()) : 0);
  MPI_Gatherv(words.data(), mine, MPI_INT64_T, all.data(), sizes.data(), offsets.data(), MPI_INT64_T, 0, MPI_COMM_WORLD);
  if (rank_ != 0) return std::nullopt;

  // The ranks hold consecutive workers, so rank order is worker order.
  std::vector<slots::SimulationTally> tallies;
  // fromWords moves the position past the tally it reads, which is what ends this loop.
  for (std::size_t at = 0; at < all.size();) tallies.push_back(slots::SimulationTally::fromWords(tables, all, at));
  if (static_cast<int>(tallies.size()) != whole.threads) throw std::runtime_error("a rank's tallies went missing");
  slots::SimulationResult result = slots::FastSimulator::report(config, tables, whole, tallies);
  // Timed on rank 0, including the table building and the wait for the slowest rank.
  result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  return result;
}

}  // namespace slotsim
