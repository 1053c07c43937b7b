#pragma once
// The books of an autoplay run. Every credit the game pays is booked to one component: line
// wins and scatter pays of paid spins by symbol set, the wins of free spins, bonus games, and the
// progressive jackpots (whichever spin hit them). A paid spin together with everything it sets
// off (its free spins, their free spins, the bonus games on the way) is one round; the spread of
// the rounds gives the confidence interval of the return.
//
// Spins are read from the machine's events: when a spin is done its result list holds every win
// as paid, jackpots re-priced by the game. Bonus games pay outside the machine, so the driver
// books them.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/outcome/SpinOutcome.h"
#include "platform/Event.h"

namespace velmora {

class GameController;
class JackpotMeters;

class AutoPlayTally {
 public:
  // Credits booked to a component, and the wins that brought them.
  struct Booked {
    std::int64_t credits = 0;
    std::int64_t wins = 0;
    void add(std::int64_t amount) {
      credits += amount;
      ++wins;
    }
  };

  // Listens to the machine of the controller's screen from now on; onPaidSpin hears the count
  // of paid spins as each begins. jackpots may be null (a screen without the counters).
  AutoPlayTally(const GameController& controller, const JackpotMeters* jackpots,
                std::function<void(std::int64_t paidSpins)> onPaidSpin);
  AutoPlayTally(const AutoPlayTally&) = delete;
  AutoPlayTally& operator=(const AutoPlayTally&) = delete;

  // A bonus game's total, booked to the round under way.
  void bonusGame(int amount);
  // Closes the last round; the books are complete.
  void finish();

  std::int64_t paidSpins() const { return paidSpins_; }
  std::int64_t spins() const { return paidSpins_ + freeSpins_; }
  std::int64_t totalBet() const { return totalBet_; }
  std::int64_t totalWon() const { return totalWon_; }
  // Spins whose wins did not add up to what the machine paid; 0 in sound books.
  std::int64_t unbookedSpins() const { return unbooked_; }

  // The figures of the run: bets, wins by component, triggers, rounds, jackpot meters.
  nlohmann::json summary() const;

 private:
  void onSpinBegin();
  void onSpinDone(std::int64_t won);
  void digest(const slots::SpinOutcome& outcome, std::int64_t balance);
  void closeRound();

  const GameController& controller_;
  const JackpotMeters* jackpots_;
  std::function<void(std::int64_t)> onPaidSpin_;
  std::vector<platform::ScopedConnection> connections_;

  std::map<std::string, Booked> lines_;    // paid spins, by set
  std::map<std::string, Booked> scatters_;  // paid spins, by set
  std::map<int, Booked> jackpotWins_;      // by symbols, paid and free spins
  Booked freeSpinWins_;                    // lines and scatters of free spins
  Booked bonusGames_;
  std::map<int, std::int64_t> freeSpinTriggers_;  // "Free Spins" wins by symbols
  std::int64_t bonusTriggers_ = 0;                // exactly 3 "Bonus Game" symbols
  std::array<std::int64_t, 3> metersAtStart_{};  // credits at the run's bet per line
  std::int64_t jackpotResets_ = 0;  // restart values of the meters that paid, in credits
  std::uint64_t digest_ = 14695981039346656037ull;

  std::int64_t paidSpins_ = 0;
  std::int64_t freeSpins_ = 0;
  std::int64_t hits_ = 0;  // paid spins that paid something
  std::int64_t totalBet_ = 0;
  std::int64_t totalWon_ = 0;
  std::int64_t unbooked_ = 0;
  bool spinIsFree_ = false;

  // Rounds, in units of the round's bet.
  bool roundOpen_ = false;
  std::int64_t roundWon_ = 0;
  std::int64_t roundBet_ = 0;
  std::int64_t rounds_ = 0;
  double roundSum_ = 0.0;
  double roundSquares_ = 0.0;

  // The largest win of one spin and of one round, in credits and in that spin's or round's bet.
  struct Largest {
    std::int64_t credits = 0;
    int bet = 0;
    void offer(std::int64_t won, int atBet) {
      if (won > credits) {
        credits = won;
        bet = atBet;
      }
    }
  };
  Largest largestSpin_;
  Largest largestRound_;
};

}  // namespace velmora
