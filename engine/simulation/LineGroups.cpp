#include "engine/simulation/LineGroups.h"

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

LineGroups::LineGroups(const SimulationTables& t) : t_(t) {
  shuffles_.reserve(t.lineGroupRows.size() * 2);
  for (const std::uint8_t row : t.lineGroupRows) {
    shuffles_.push_back(2u * row);
    shuffles_.push_back(2u * row + 1u);
  }
}

#ifdef VELMORA_LINE_GROUPS

template <bool Game>
__attribute__((target("avx2"))) void LineGroups::payLines(const std::uint64_t* cells, SimulationTally& tally,
                                                          std::int64_t& pay) const {
  constexpr int lanes = SimulationTables::groupLanes;
  const int length = t_.longestLine;
  __m256i rows[SimulationTables::maxGroupedLength];
  __m256i from[SimulationTables::maxGroupedLength];
  for (int k = 0; k < length; ++k) {
    rows[k] = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(cells + k * t_.height + t_.lineRowBase[k]));
    from[k] = _mm256_set1_epi64x(static_cast<long long>(t_.payingFrom[k + 1]));
  }
  const int groups = static_cast<int>(t_.lineGroupSets.size()) / lanes;
  const std::uint32_t* shuffle = shuffles_.data();
  alignas(32) std::uint64_t running[SimulationTables::maxGroupedLength][lanes];
  alignas(32) std::uint64_t paying[lanes];
  for (int g = 0; g < groups; ++g, shuffle += 2 * lanes * length) {
    __m256i now = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(t_.lineGroupSets.data() + g * lanes));
    __m256i pays = _mm256_setzero_si256();
    for (int k = 0; k < length; ++k) {
      const __m256i index = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(shuffle + 2 * lanes * k));
      now = _mm256_and_si256(now, _mm256_permutevar8x32_epi32(rows[k], index));
      pays = _mm256_or_si256(pays, _mm256_and_si256(now, from[k]));
      _mm256_store_si256(reinterpret_cast<__m256i*>(running[k]), now);
    }
    if (_mm256_testz_si256(pays, pays)) continue;
    _mm256_store_si256(reinterpret_cast<__m256i*>(paying), pays);
    for (int lane = 0; lane < lanes; ++lane) {
      if (!paying[lane]) continue;
      weighLine<Game>(t_, length, [&](int k) { return running[k][lane]; }, paying[lane], tally, pay);
    }
  }
}

#else

// Never called: usable() says no where the vector search is not built.
template <bool Game>
void LineGroups::payLines(const std::uint64_t*, SimulationTally&, std::int64_t&) const {}

#endif

void LineGroups::payReference(const std::uint64_t* cells, SimulationTally& tally, std::int64_t& pay) const {
  payLines<false>(cells, tally, pay);
}

void LineGroups::payGame(const std::uint64_t* cells, SimulationTally& tally, std::int64_t& pay) const {
  payLines<true>(cells, tally, pay);
}

}  // namespace slots
