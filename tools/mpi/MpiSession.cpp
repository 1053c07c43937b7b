/*
 * Holds MPI open for the life of the session and spreads one simulation over its ranks. The
 * agreement calls, the gathers and simulate are collective, so every rank must make them in the
 * same order or the others wait forever. A simulation plays this rank's workers, settles whether
 * any rank failed, and only then gathers the tallies as flat words. Rank 0 rebuilds and reports
 * them; the other ranks return no result.
 */
#include "tools/mpi/MpiSession.h"

#include <mpi.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <vector>

#include "engine/simulation/SimulationTables.h"

namespace slotsim {

namespace {

// Every rank's words at rank 0, one block per rank in rank order (empty elsewhere).
template <class T>
std::vector<T> gatherAtFirst(const std::vector<T>& mine, MPI_Datatype type, int rank, int ranks,
                             std::vector<int>& sizes) {
  const int size = static_cast<int>(mine.size());
  // Only rank 0 receives, so the other ranks keep empty vectors, whose receive arguments MPI
  // ignores.
  sizes.assign(rank == 0 ? ranks : 0, 0);
  MPI_Gather(&size, 1, MPI_INT, sizes.data(), 1, MPI_INT, 0, MPI_COMM_WORLD);
  std::vector<int> offsets(sizes.size(), 0);
  // Each block starts where the one before it ends: sizes 3, 0, 2 give offsets 0, 3, 3 and a total
  // of 5. Sizes count elements, not bytes, so the MPI type must match T.
  for (std::size_t r = 1; r < sizes.size(); ++r) offsets[r] = offsets[r - 1] + sizes[r - 1];
  std::vector<T> all(rank == 0 ? static_cast<std::size_t>(offsets.back() + sizes.back()) : 0);
  MPI_Gatherv(mine.data(), size, type, all.data(), sizes.data(), offsets.data(), type, 0, MPI_COMM_WORLD);
  return all;
}

}  // namespace

MpiSession::MpiSession() {
  int provided = 0;
  // Only this thread calls MPI; the workers are threads of their own.
  MPI_Init_thread(nullptr, nullptr, MPI_THREAD_FUNNELED, &provided);
  MPI_Comm_rank(MPI_COMM_WORLD, &rank_);
  MPI_Comm_size(MPI_COMM_WORLD, &ranks_);
}

// No MPI call may follow this, so the session must outlive everything that uses it.
MpiSession::~MpiSession() { MPI_Finalize(); }

// The highest status wins: 0, 2 and 1 become 2 on every rank. Because all ranks see the same
// value, they either all return early or all join the gather of reasons.
int MpiSession::agreeOnStatus(int status, const std::string& reasons, std::ostream& err) {
  int worst = status;
  MPI_Allreduce(&status, &worst, 1, MPI_INT, MPI_MAX, MPI_COMM_WORLD);
  if (worst == 0) return 0;
  // Someone refuses: rank 0 says who and why, each reason under its rank.
  const std::vector<char> mine = status == 0 ? std::vector<char>{} : std::vector<char>(reasons.begin(), reasons.end());
  std::vector<int> sizes;
  const std::vector<char> all = gatherAtFirst(mine, MPI_CHAR, rank_, ranks_, sizes);
  std::size_t at = 0;
  // Sizes is empty except at rank 0, so only that rank prints.
  for (std::size_t r = 0; r < sizes.size(); ++r) {
    const std::string text(all.begin() + static_cast<std::ptrdiff_t>(at), all.begin() + static_cast<std::ptrdiff_t>(at + sizes[r]));
    at += static_cast<std::size_t>(sizes[r]);
    std::size_t from = 0;
    while (from < text.size()) {
      // The min turns "not found" into the text's end, so a last line without a newline is still
      // printed and the loop then stops.
      const std::size_t end = std::min(text.find('\n', from), text.size());
      err << "rank " << r << ": " << text.substr(from, end - from) << '\n';
      from = end + 1;
    }
  }
  return worst;
}

// The broadcast overwrites each rank's own value with rank 0's.
std::uint32_t MpiSession::agree(std::uint32_t value) {
  MPI_Bcast(&value, 1, MPI_UINT32_T, 0, MPI_COMM_WORLD);
  return value;
}

std::optional<slots::SimulationResult> MpiSession::simulate(const slots::SlotConfig& config,
                                                            const slots::SimulationSettings& settings, int workersPerRank,
                                                            const slots::FastSimulator::Progress& progress,
                                                            std::ostream& err) {
  const auto started = std::chrono::steady_clock::now();
  slots::SimulationSettings whole = settings;
  // As one process: no more workers than spins.
  whole.threads = static_cast<int>(std::min<std::int64_t>(static_cast<std::int64_t>(workersPerRank) * ranks_, settings.spins));
  // Both bounds are capped at the worker total. With 3 ranks of 4 workers and 10 spins there are
  // 10 workers, shared as 4, 4 and 2; with 5 spins the last rank starts at 5 and has none.
  const int first = std::min(whole.threads, rank_ * workersPerRank);
  const int count = std::min(whole.threads, first + workersPerRank) - first;
  // Built from the whole run's settings, not this rank's share, as rank 0 later reads every rank's
  // words against its own tables.
  const slots::SimulationTables tables(config, whole);

  std::vector<std::int64_t> words;
  std::string failure;
  try {
    // A rank without workers plays nothing but still takes part in the collective calls below.
    if (count > 0) {
      for (const auto& tally : slots::FastSimulator::playWorkers(tables, whole, first, count, progress)) {
        const std::vector<std::int64_t> w = tally.toWords();
        words.insert(words.end(), w.begin(), w.end());
      }
    }
  } catch (const std::exception& e) {
    failure = e.what();
  }
  // A rank that failed must not leave the others waiting in the gather.
  if (agreeOnStatus(failure.empty() ? 0 : 1, failure, err) != 0) throw std::runtime_error("a rank could not play its spins");
  std::vector<int> sizes;
  const std::vector<std::int64_t> all = gatherAtFirst(words, MPI_INT64_T, rank_, ranks_, sizes);
  if (rank_ != 0) return std::nullopt;

  // The ranks hold consecutive workers, so rank order is worker order.
  std::vector<slots::SimulationTally> tallies;
  // The loop has no step of its own: fromWords moves the position past each tally it reads.
  for (std::size_t at = 0; at < all.size();) tallies.push_back(slots::SimulationTally::fromWords(tables, all, at));
  if (static_cast<int>(tallies.size()) != whole.threads) throw std::runtime_error("a rank's tallies went missing");
  slots::SimulationResult result = slots::FastSimulator::report(config, tables, whole, tallies);
  // Timed on rank 0 from entry, so it includes building the tables, waiting for the slowest rank
  // and merging.
  result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  return result;
}

}  // namespace slotsim
