#include "engine/simulation/LineGroups.h"

#include <bit>

#include "engine/simulation/LineWeighing.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define VELMORA_LINE_GROUPS 1
#include <immintrin.h>
#endif

namespace slots {

bool LineGroups::usable(const SimulationTables& t) {
#ifdef VELMORA_LINE_GROUPS
  return t.linesInFourRows && t.paysFromShortestRun && __builtin_cpu_supports("avx2");
#else
  (void)t;
  return false;
#endif
}

LineGroups::LineGroups(const SimulationTables& t)
    : t_(t), paying_(t.lineGroupSets.size(), 0), payingLines_((paying_.size() + 63) / 64, 0) {
  shuffles_.reserve(t.lineGroupRows.size() * 2);
  for (const std::uint8_t row : t.lineGroupRows) {
    shuffles_.push_back(2u * row);
    shuffles_.push_back(2u * row + 1u);
  }
}

#ifdef VELMORA_LINE_GROUPS

// Every group's paying sets first, with no branch on them, and the paying lines as bits: most
// spins pay on few lines or none, and a test per group or line would be a guess each. Length: the
// common 5 (the reels' loop unrolled, their vectors in registers), else 0.
template <bool Game, int Length>
__attribute__((target("avx2"))) void LineGroups::payLines(const std::uint64_t* cells, SimulationTally& tally,
                                                          std::int64_t& pay) {
  constexpr int lanes = SimulationTables::groupLanes;
  const int length = Length > 0 ? Length : t_.longestLine;
  constexpr int reels = Length > 0 ? Length : SimulationTables::maxGroupedLength;
  __m256i rows[reels] = {};
  __m256i from[reels] = {};
#pragma GCC unroll 8
  for (int k = 0; k < length; ++k) {
    rows[k] = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(cells + k * t_.height + t_.lineRowBase[k]));
    from[k] = _mm256_set1_epi64x(static_cast<long long>(t_.payingFrom[k + 1]));
  }
  const int groups = static_cast<int>(paying_.size()) / lanes;
  const std::uint32_t* shuffle = shuffles_.data();
  const std::uint64_t* sets = t_.lineGroupSets.data();
  std::uint64_t* paying = paying_.data();
  std::uint64_t* payingLines = payingLines_.data();
  constexpr int groupsPerWord = 64 / lanes;
  std::uint64_t linesWord = 0;  // the paying lines of the word under way, a bit each
  for (int g = 0; g < groups; ++g, shuffle += 2 * lanes * length) {
    __m256i now = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(sets + g * lanes));
    __m256i pays = _mm256_setzero_si256();
#pragma GCC unroll 8
    for (int k = 0; k < length; ++k) {
      const __m256i index = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(shuffle + 2 * lanes * k));
      now = _mm256_and_si256(now, _mm256_permutevar8x32_epi32(rows[k], index));
      pays = _mm256_or_si256(pays, _mm256_and_si256(now, from[k]));
    }
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(paying + g * lanes), pays);
    const __m256i none = _mm256_cmpeq_epi64(pays, _mm256_setzero_si256());
    const auto lanesPaying = static_cast<std::uint64_t>(_mm256_movemask_pd(_mm256_castsi256_pd(none)) ^ 0xF);
    linesWord |= lanesPaying << (lanes * (g % groupsPerWord));
    if (g % groupsPerWord == groupsPerWord - 1 || g == groups - 1) {
      payingLines[g / groupsPerWord] = linesWord;
      linesWord = 0;
    }
  }
  // The few paying lines, in line order: each line's runs again, one reel at a time.
  const int* lineCells = t_.lineCells.data();
  std::uint64_t running[SimulationTables::maxGroupedLength];
  for (std::size_t w = 0; w < payingLines_.size(); ++w) {
    for (std::uint64_t lines = payingLines[w]; lines; lines &= lines - 1) {
      const int l = static_cast<int>(64 * w) + std::countr_zero(lines);
      const int* line = lineCells + l * length;
      std::uint64_t now = t_.lineSets;
      for (int k = 0; k < length; ++k) running[k] = now &= cells[line[k]];
      weighLine<Game>(t_, length, [&](int k) { return running[k]; }, paying[l], tally, pay);
    }
  }
}

#else

// Never called: usable() says no where the vector search is not built.
template <bool Game, int Length>
void LineGroups::payLines(const std::uint64_t*, SimulationTally&, std::int64_t&) {}

#endif

void LineGroups::payReference(const std::uint64_t* cells, SimulationTally& tally, std::int64_t& pay) {
  t_.longestLine == 5 ? payLines<false, 5>(cells, tally, pay) : payLines<false, 0>(cells, tally, pay);
}

void LineGroups::payGame(const std::uint64_t* cells, SimulationTally& tally, std::int64_t& pay) {
  t_.longestLine == 5 ? payLines<true, 5>(cells, tally, pay) : payLines<true, 0>(cells, tally, pay);
}

}  // namespace slots
