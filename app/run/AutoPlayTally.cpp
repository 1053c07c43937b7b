#include "app/run/AutoPlayTally.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <type_traits>
#include <utility>

#include <fmt/format.h>

#include "engine/machine/Slot.h"
#include "engine/credits/SlotCredits.h"
#include "game/controller/GameController.h"
#include "game/controller/GameFeatures.h"
#include "game/progress/JackpotMeters.h"

namespace velmora {
namespace {

using nlohmann::json;

// Half the width of a 95% confidence interval, in standard errors.
constexpr double kZ95 = 1.96;

double percentOf(std::int64_t part, std::int64_t whole) {
  return whole > 0 ? 100.0 * static_cast<double>(part) / static_cast<double>(whole) : 0.0;
}

// A win of the given size at the given total bet, in credits and in total bets.
json largestWin(std::int64_t credits, int bet) {
  return {{"credits", credits}, {"totalBets", bet > 0 ? static_cast<double>(credits) / bet : 0.0}};
}

json booked(const AutoPlayTally::Booked& b, std::int64_t totalBet) {
  return {{"credits", b.credits}, {"wins", b.wins}, {"returnPercent", percentOf(b.credits, totalBet)}};
}

template <class Key>
json bookedBy(const std::map<Key, AutoPlayTally::Booked>& rows, std::int64_t totalBet) {
  json out = json::object();
  for (const auto& [key, b] : rows) {
    // JSON object keys are strings, so integer keys are converted; the choice is made at compile
    // time because std::to_string does not accept a std::string.
    if constexpr (std::is_same_v<Key, std::string>) {
      out[key] = booked(b, totalBet);
    } else {
      out[std::to_string(key)] = booked(b, totalBet);
    }
  }
  return out;
}

// What each meter pays at the bet per line, in credits.
std::array<std::int64_t, 3> meters(const JackpotMeters* jackpots, int betPerLine) {
  std::array<std::int64_t, 3> out{};
  for (int i = 0; jackpots && i < 3; ++i) out[static_cast<std::size_t>(i)] = jackpots->payAt(i, betPerLine);
  return out;
}

int betPerLineOf(const GameController& controller) {
  return controller.parts.Credits ? controller.parts.Credits->betPerLine : 1;
}

}  // namespace

AutoPlayTally::AutoPlayTally(const GameController& controller, const JackpotMeters* jackpots,
                             std::function<void(std::int64_t)> onPaidSpin)
    : controller_(controller), jackpots_(jackpots), onPaidSpin_(std::move(onPaidSpin)),
      metersAtStart_(meters(jackpots, betPerLineOf(controller))) {
  if (slots::Slot* slot = controller.parts.SlotGame) {
    connections_.push_back(platform::connect(slot->signals().OnSpinBegin, [this](const slots::SpinWin*) { onSpinBegin(); }));
    connections_.push_back(platform::connect(slot->signals().OnSpinDone, [this](std::int64_t won, std::int64_t) { onSpinDone(won); }));
    connections_.push_back(platform::connect(slot->signals().OnAllWinsComputed,
                                             [this, slot](const slots::SpinOutcome& outcome, std::int64_t) {
                                               digest(outcome, slot->refs().credits ? slot->refs().credits->totalCredits() : 0);
                                             }));
  }
}

void AutoPlayTally::onSpinBegin() {
  // The controller spins for free while it holds free spins, and counts one off afterwards.
  spinIsFree_ = controller_.flow().FreeSpins > 0;
  if (spinIsFree_) {
    ++freeSpins_;
    return;
  }
  closeRound();
  const std::int64_t bet = controller_.parts.Credits ? controller_.parts.Credits->totalBet() : 0;
  roundOpen_ = true;
  roundBet_ = bet;
  totalBet_ += bet;
  ++paidSpins_;
  if (onPaidSpin_) onPaidSpin_(paidSpins_);
}

void AutoPlayTally::onSpinDone(std::int64_t won) {
  const slots::Slot* slot = controller_.parts.SlotGame;
  const slots::SpinOutcome* outcome = slot ? slot->shownOutcome() : nullptr;
  if (!outcome) return;
  static const slots::FeatureRules none;
  const slots::FeatureRules& rules = controller_.parts.Features ? controller_.parts.Features->rules : none;
  std::int64_t booked = 0;
  for (const slots::SpinWin& win : outcome->wins) {
    const std::optional<int> jackpot = rules.jackpotOf(win);
    if (rules.freeSpinsFor(win) > 0) ++freeSpinTriggers_[win.matches];
    if (rules.startsBonusGame(win)) ++bonusTriggers_;
    if (jackpot && jackpots_) {
      jackpotResets_ += std::int64_t{jackpots_->restartValue(*jackpot)} * outcome->wager.betPerLine;
    }
    if (win.paid <= 0) continue;
    booked += win.paid;
    if (jackpot) {
      jackpotWins_[win.matches].add(win.paid);
    } else if (spinIsFree_) {
      freeSpinWins_.add(win.paid);
    } else {
      (win.lineNumber >= 0 ? lines_ : scatters_)[win.setName].add(win.paid);
    }
  }
  if (booked != won) ++unbooked_;
  largestSpin_.offer(booked, roundBet_);
  totalWon_ += booked;
  roundWon_ += booked;
  if (!spinIsFree_ && won >= 1) ++hits_;
}

// FNV-1a over every spin's whole columns, its pay and the balance once paid: two runs that show
// the same grids, pay the same and keep the same books have the same digest.
void AutoPlayTally::digest(const slots::SpinOutcome& outcome, std::int64_t balance) {
  const auto mix = [this](std::int64_t v) {
    for (int byte = 0; byte < 8; ++byte) digest_ = (digest_ ^ ((static_cast<std::uint64_t>(v) >> (8 * byte)) & 0xFF)) * 1099511628211ull;
  };
  for (const auto& column : outcome.columns) {
    for (const int cell : column) mix(cell);
  }
  mix(outcome.total);
  mix(balance);
}

void AutoPlayTally::bonusGame(int amount) {
  bonusGames_.add(amount);
  totalWon_ += amount;
  roundWon_ += amount;
}

void AutoPlayTally::closeRound() {
  if (!roundOpen_) return;
  roundOpen_ = false;
  largestRound_.offer(roundWon_, roundBet_);
  if (roundBet_ > 0) {
    // A win of 50 at a bet of 20 gives 2.5, adding 2.5 to the sum and 6.25 to the squares. A round
    // without a bet is left out, as it has no such ratio.
    const double x = static_cast<double>(roundWon_) / roundBet_;
    ++rounds_;
    roundSum_ += x;
    roundSquares_ += x * x;
  }
  roundWon_ = 0;
}

// No further paid spin will close the last round, so without this it would be missing from the
// spread and from the largest game.
void AutoPlayTally::finish() { closeRound(); }

json AutoPlayTally::summary() const {
  const double returnPercent = percentOf(totalWon_, totalBet_);
  // The spread of a round's win, in round bets; the interval of the return follows from it.
  const double n = static_cast<double>(rounds_);
  const double mean = n > 0 ? roundSum_ / n : 0.0;
  const double variance = n > 1 ? std::max(0.0, (roundSquares_ - n * mean * mean) / (n - 1)) : 0.0;
  const double deviation = std::sqrt(variance);
  const double halfWidth = n > 0 ? 100.0 * kZ95 * deviation / std::sqrt(n) : 0.0;
  const double forOnePoint = std::ceil(std::pow(kZ95 * 100.0 * deviation, 2.0));

  std::int64_t base = 0;
  for (const auto& [name, b] : lines_) base += b.credits;
  for (const auto& [name, b] : scatters_) base += b.credits;
  std::int64_t jackpotCredits = 0;
  for (const auto& [matches, b] : jackpotWins_) jackpotCredits += b.credits;

  const std::array<std::int64_t, 3> end = meters(jackpots_, betPerLineOf(controller_));
  const std::int64_t meterChange = std::accumulate(end.begin(), end.end(), std::int64_t{0}) -
                                   std::accumulate(metersAtStart_.begin(), metersAtStart_.end(), std::int64_t{0});

  json freeSpinTriggers = json::object();
  for (const auto& [matches, count] : freeSpinTriggers_) freeSpinTriggers[std::to_string(matches)] = count;

  return {
      {"spins", paidSpins_},
      {"freeSpins", freeSpins_},
      {"totalBet", totalBet_},
      {"totalWon", totalWon_},
      {"returnPercent", returnPercent},
      {"ci95Percent", {returnPercent - halfWidth, returnPercent + halfWidth}},
      // Everything the meters gained is paid out in the long run: what was paid, plus what the
      // meters hold more than at the start. The 6- and 7-symbol meters hit too rarely for any
      // run to see them paid.
      {"longRunReturnPercent", percentOf(totalWon_ + meterChange, totalBet_)},
      {"baseGameReturnPercent", percentOf(base, totalBet_)},
      {"hitFrequency", paidSpins_ > 0 ? static_cast<double>(hits_) / static_cast<double>(paidSpins_) : 0.0},
      {"won",
       {{"lines", bookedBy(lines_, totalBet_)},
        {"scatters", bookedBy(scatters_, totalBet_)},
        {"freeSpins", booked(freeSpinWins_, totalBet_)},
        {"bonusGames", booked(bonusGames_, totalBet_)},
        {"jackpots", bookedBy(jackpotWins_, totalBet_)}}},
      {"triggers", {{"freeSpins", freeSpinTriggers}, {"bonusGame", bonusTriggers_}}},
      {"rounds", {{"count", rounds_}, {"standardDeviation", deviation}, {"spinsForOnePoint", forOnePoint}}},
      // What the bets fed the meters while the run went on: the rise since the start, plus what
      // the paid jackpots held above their restart values (credits at the run's bet per line).
      {"jackpotMeters",
       {{"start", metersAtStart_},
        {"end", end},
        {"growth", meterChange + jackpotCredits - jackpotResets_},
        {"growthPercent", percentOf(meterChange + jackpotCredits - jackpotResets_, totalBet_)}}},
      // A free spin counts at the bet of the paid spin that brought it; a round's win includes
      // its free spins and bonus games.
      {"largestWin",
       {{"spin", largestWin(largestSpin_.credits, largestSpin_.bet)},
        {"game", largestWin(largestRound_.credits, largestRound_.bet)}}},
      {"unbookedSpins", unbooked_},
      {"outcomeDigest", fmt::format("{:016x}", digest_)},
  };
}

}  // namespace velmora
