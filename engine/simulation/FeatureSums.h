#pragma once
// What the game's features brought over a simulated run, every spin scored as the spin that
// awards them: the free spins awarded, the spins that start the bonus game, the jackpot hits by
// meter and what the meters' restart values pay beyond the table pays of their wins; and, for
// the spread of the whole game, the sums of the products of a spin's figures (its pay with
// each, and each with each). Only the spins that award something add to it, so a run of spins
// without features costs nothing here. Whole numbers throughout: sums merge the same in any order.
#include <array>
#include <cstdint>
#include <vector>

namespace slots {

struct FeatureSums {
  // A spin's feature figures, in this order: free spins, bonus game (0 or 1), jackpot extra
  // (credits).
  static constexpr int kinds = 3;
  using Figures = std::array<std::int64_t, kinds>;

  Figures sum{};
  std::array<__int128, kinds> withPay{};              // sum of pay x figure
  std::array<__int128, kinds*(kinds + 1) / 2> products{};  // sum of figure i x figure j, i <= j
  std::vector<std::int64_t> jackpotHits;                // per meter

  static constexpr int product(int i, int j) { return i <= j ? i * kinds - i * (i - 1) / 2 + (j - i) : product(j, i); }

  void addSpin(std::int64_t pay, const Figures& f) {
    for (int i = 0; i < kinds; ++i) {
      sum[i] += f[i];
      withPay[i] += static_cast<__int128>(pay) * f[i];
      for (int j = i; j < kinds; ++j) products[product(i, j)] += static_cast<__int128>(f[i]) * f[j];
    }
  }

  void merge(const FeatureSums& other) {
    for (int i = 0; i < kinds; ++i) {
      sum[i] += other.sum[i];
      withPay[i] += other.withPay[i];
    }
    for (std::size_t p = 0; p < products.size(); ++p) products[p] += other.products[p];
    if (jackpotHits.size() < other.jackpotHits.size()) jackpotHits.resize(other.jackpotHits.size(), 0);
    for (std::size_t m = 0; m < other.jackpotHits.size(); ++m) jackpotHits[m] += other.jackpotHits[m];
  }
};

}  // namespace slots
