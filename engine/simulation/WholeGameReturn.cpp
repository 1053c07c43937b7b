/*
 * Works out the share of the stake the whole game pays back, starting from the averages of a
 * single spin. The two wholeGameOf overloads reduce a simulated run or a calculation to the same
 * per-spin figures, and wholeGameReturn scales those to a paid spin with the free spins it brings.
 * A run also hands over a covariance matrix for the interval; a calculation can get an error bound
 * afterwards. The four-wide arrays share one index order: pay, free spins, bonus games, jackpot
 * extra.
 */
#include "engine/simulation/WholeGameReturn.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

namespace slots {

namespace {

constexpr double kZ95 = 1.96;

double bonusPay(const FeatureRules& rules, const Wager& wager) {
  return rules.bonusGame.set.empty() ? 0.0 : static_cast<double>(rules.bonusGame.meanPayPerLineBet) * wager.betPerLine;
}

// Credits a spin brings on average besides the free spins it awards (meters aside).
double spinWorth(const FeatureRules& rules, const Wager& wager, const SpinFigures& f) {
  // jackpotExtra is already net of the table pays, so adding it to pay counts no win twice.
  return f.pay + bonusPay(rules, wager) * f.bonusGames + f.jackpotExtra;
}

// The spread of a spin's four figures over the run, from its sums.
SpinSpread spreadOf(const SimulationResult& run) {
  // With 0 or 1 spins the divisions below give no usable number; wholeGameReturn reads the spread
  // from 2 spins up.
  const double n = static_cast<double>(run.settings.spins);
  const FeatureSums& f = run.features;
  std::array<double, 4> sum{static_cast<double>(run.totalwon)};
  std::array<std::array<double, 4>, 4> products{};
  products[0][0] = run.totalwonSquared;
  for (int i = 0; i < FeatureSums::kinds; ++i) {
    sum[i + 1] = static_cast<double>(f.sum[i]);
    products[0][i + 1] = products[i + 1][0] = static_cast<double>(f.withPay[i]);
    for (int j = 0; j < FeatureSums::kinds; ++j) products[i + 1][j + 1] = static_cast<double>(f.products[FeatureSums::product(i, j)]);
  }
  SpinSpread spread{n, {}};
  for (int i = 0; i < 4; ++i) {
    // Sample covariance from running sums: two spins paying 0 and 10 give (100 - 10 * 10 / 2) / 1
    // = 50.
    for (int j = 0; j < 4; ++j) spread.covariance[i][j] = (products[i][j] - sum[i] * sum[j] / n) / (n - 1.0);
  }
  return spread;
}

// A bounded calculation: every chance of a spin may be off by chanceError, so each mean by that
// times the range of its figure; the total moves most at the corners of those ranges.
double wholeGameBound(const ExactResult& exact, const FeatureRules& rules, const WholeGameReturn& w) {
  const Wager wager{exact.bet, exact.settings.linesPlayed};
  // The most a spin can award and bring: a scatter set wins once a spin, a line set once a line.
  double freeSpins = 0.0, jackpot = 0.0;
  for (const ExactRow& row : exact.rows) {
    SpinWin win;
    win.setName = row.name;
    win.matches = row.matches;
    const double wins = row.scatter ? 1.0 : wager.linesPlayed;
    freeSpins = std::max(freeSpins, wins * rules.freeSpinsFor(win));
    if (const std::optional<int> meter = rules.jackpotOf(win)) {
      jackpot = std::max(jackpot, wins * rules.jackpots.restartValues[static_cast<std::size_t>(*meter)] * wager.betPerLine);
    }
  }
  const double worthOff = exact.chanceError * (exact.mostPaid + bonusPay(rules, wager) + jackpot);
  const double freeOff = exact.chanceError * freeSpins;
  const double worth = spinWorth(rules, wager, w.perSpin);
  const double f = w.perSpin.freeSpins;
  // At one free spin a spin the series no longer converges, so no finite bound exists.
  if (f + freeOff >= 1.0) return std::numeric_limits<double>::infinity();
  const double high = (worth + worthOff) / (1.0 - f - freeOff);
  // The low corner pairs the least worth with the fewest free spins, hence the opposite sign on
  // freeOff.
  const double low = std::max(0.0, worth - worthOff) / (1.0 - f + freeOff);
  const double mid = worth / (1.0 - f);
  // The wider side counts. Worth 9 ± 0.1 and f 0.1 ± 0.01 give 10 in the middle, 10.225 high and
  // 9.780 low; at a stake of 10 that is about 2.25 points.
  return 100.0 * std::max(high - mid, mid - low) / static_cast<double>(wager.total());
}

}  // namespace

WholeGameReturn wholeGameReturn(const FeatureRules& rules, const Wager& wager, const SpinFigures& perSpin,
                                const std::optional<SpinSpread>& spread) {
  WholeGameReturn w;
  w.perSpin = perSpin;
  // Must come before percent is worked out, which divides by the stake.
  if (wager.total() <= 0) {
    w.problem = "nothing is staked, so there is no return to work out";
    return w;
  }
  if (perSpin.freeSpins >= 1.0) {
    w.problem = fmt::format("a spin awards {:.6g} free spins on average, so the free spins never end: the whole game "
                            "has no return to work out",
                            perSpin.freeSpins);
    return w;
  }
  // With 0.2 free spins a spin this is 1.25; a pay of 9 on a stake of 10 then gives 90% base game
  // and 22.5% free spins.
  const double spins = 1.0 / (1.0 - perSpin.freeSpins);
  const double percent = 100.0 / static_cast<double>(wager.total());
  w.spinsPerPaidSpin = spins;
  w.baseGame = percent * perSpin.pay;
  w.freeSpins = percent * (spins - 1.0) * perSpin.pay;
  w.bonusGame = percent * spins * perSpin.bonusGames * bonusPay(rules, wager);
  w.jackpots = percent * spins * perSpin.jackpotExtra;
  // Not multiplied by spins, since free spins feed no meter.
  w.meters = rules.jackpots.set.empty() ? 0.0 : rules.contributionPercentTotal();
  if (rules.jackpots.set.empty() && rules.contributionPercentTotal() > 0.0) {
    w.notes.push_back(fmt::format("the meters are fed {}% of every bet, but no set pays them: it is never paid out",
                                  rules.contributionPercentTotal()));
  }
  w.total = w.baseGame + w.freeSpins + w.bonusGame + w.jackpots + w.meters;
  if (spread && spread->spins >= 2.0) {
    // A paid spin with all it brings: its own figures, each free spin it awards worth a whole
    // paid spin's mean.
    const std::array<double, 4> weight{1.0, spins * spinWorth(rules, wager, perSpin), bonusPay(rules, wager), 1.0};
    // The variance of a weighted sum takes every pair of figures, so a spin that both pays well
    // and awards free spins widens the interval.
    double variance = 0.0;
    for (int i = 0; i < 4; ++i) {
      for (int j = 0; j < 4; ++j) variance += weight[i] * weight[j] * spread->covariance[i][j];
    }
    // Rounding can leave a tiny negative variance, which the square root must not see. A variance
    // of 400 over 10,000 spins, a stake of 10 and no free spins give 1.96 * 10 * 0.2 = 3.92
    // points.
    const double half = kZ95 * percent * spins * std::sqrt(std::max(0.0, variance) / spread->spins);
    w.ci95 = std::pair{std::max(0.0, w.total - half), w.total + half};
  }
  return w;
}

WholeGameReturn wholeGameOf(const SimulationResult& run) {
  const double n = static_cast<double>(run.settings.spins);
  const FeatureSums& f = run.features;
  SpinFigures perSpin;
  // A run without spins keeps every figure at zero instead of dividing by zero.
  if (n > 0) {
    perSpin.pay = static_cast<double>(run.totalwon) / n;
    perSpin.freeSpins = static_cast<double>(f.sum[0]) / n;
    perSpin.bonusGames = static_cast<double>(f.sum[1]) / n;
    perSpin.jackpotExtra = static_cast<double>(f.sum[2]) / n;
    for (const std::int64_t hits : f.jackpotHits) perSpin.jackpotHits.push_back(static_cast<double>(hits) / n);
  }
  return wholeGameReturn(run.settings.features, Wager{run.bet, run.settings.linesPlayed}, perSpin, spreadOf(run));
}

WholeGameReturn wholeGameOf(const ExactResult& exact) {
  // A copy, because contributions of meters that cannot be hit are zeroed in it below.
  FeatureRules rules = exact.settings.features;
  const Wager wager{exact.bet, exact.settings.linesPlayed};
  SpinFigures perSpin;
  perSpin.pay = exact.returnPercent / 100.0 * static_cast<double>(wager.total());
  perSpin.jackpotHits.assign(rules.jackpots.restartValues.size(), 0.0);
  bool bonusOnLines = false;
  for (const ExactRow& row : exact.rows) {
    SpinWin win;
    win.setName = row.name;
    win.matches = row.matches;
    // Averages add up even when rows win together, so the rows need not be independent.
    perSpin.freeSpins += row.perSpin * rules.freeSpinsFor(win);
    if (rules.startsBonusGame(win)) {
      perSpin.bonusGames += row.perSpin;
      bonusOnLines = bonusOnLines || !row.scatter;
    }
    if (const std::optional<int> meter = rules.jackpotOf(win)) {
      const auto m = static_cast<std::size_t>(*meter);
      // The row's return already has its frequency in it, so it is subtracted once, not times
      // perSpin. At 0.001 hits, a restart value of 1000, 1 credit a line and a table pay of 0.2,
      // the extra is 1 - 0.2 = 0.8.
      const double tablePay = row.returnPercent / 100.0 * static_cast<double>(wager.total());
      perSpin.jackpotHits[m] += row.perSpin;
      perSpin.jackpotExtra += row.perSpin * rules.jackpots.restartValues[m] * wager.betPerLine - tablePay;
    }
  }
  std::vector<std::string> notes;
  if (bonusOnLines) {
    notes.push_back("the bonus game's set pays on the lines: a spin with several of its line wins plays one bonus "
                    "game, counted here once a win, so the bonus game's share is at most this");
  }
  // A meter no spin can hit pays nothing back of what it is fed.
  for (std::size_t m = 0; m < rules.jackpots.contributionPercent.size() && m < perSpin.jackpotHits.size(); ++m) {
    if (perSpin.jackpotHits[m] > 0.0 || rules.jackpots.contributionPercent[m] <= 0.0) continue;
    notes.push_back(fmt::format("no spin can show the {} symbols of meter {}: the {}% of every bet it is fed is never "
                                "paid out",
                                rules.jackpots.firstCount + static_cast<int>(m), m + 1, rules.jackpots.contributionPercent[m]));
    // Must happen before wholeGameReturn, which takes the meters' share from these rules.
    rules.jackpots.contributionPercent[m] = 0.0f;
  }
  WholeGameReturn w = wholeGameReturn(rules, wager, perSpin);
  w.calculated = true;
  // Where there is a problem the percentages were never worked out, so there is nothing to bound.
  if (w.problem.empty() && exact.chanceError > 0.0) w.maxError = wholeGameBound(exact, rules, w);
  w.notes.insert(w.notes.begin(), notes.begin(), notes.end());
  return w;
}

}  // namespace slots
