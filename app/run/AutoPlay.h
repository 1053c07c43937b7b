#pragma once
// A headless autoplay of the real game for measuring its return: from the splash through the
// title into the game, where it sets the bet and a large balance, switches auto spin on and
// presses Spin. The game then plays itself (free spins, the bonus game, jackpots, big wins);
// the autoplay only picks batters at random in bonus games, collects daily bonuses, and tops
// the balance up, none of which counts as a win. After the last paid spin it switches auto spin
// off and stops once that spin's free spins and bonus games are over.
//
// A run that is saved into a player's file plays with the file's own balance instead (a
// measuring bankroll written there would be a gift of a billion tickets): no top-ups, and it
// stops early, once its follow-ups are over, when the balance no longer covers the bet.
//
// Outcomes depend only on the machine's random draws, not on timing, so a run may shorten the
// reels' motion and the win display (quick): each reel still draws a whole new column every
// spin and the reels stop in their order. Only the jackpot meters, which rise frame by frame,
// see fewer frames per spin; the summary says how many.
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/Event.h"
#include "platform/Stage.h"

namespace slots {
class Slot;
class SlotWins;
}  // namespace slots

namespace velmora {

class AutoPlayTally;
class GameController;
class MiniGame;
class JackpotMeters;

class AutoPlay {
 public:
  struct Options {
    std::int64_t spins = 0;            // paid spins to play
    std::optional<int> betPerLine;     // one of the machine's bets; none: the bet it starts with
    bool quick = false;                // shorten the reels' motion and the win display
    std::uint32_t seed = 0;            // of the batter picks
    bool ownBalance = false;           // play with the balance the game has, never topped up
    bool turbo = false;                // the game's turbo switch on
  };

  // The balance the game starts from, and the level below which it is topped up again: far
  // above any bet or win, far below what an int holds.
  static constexpr int kBankroll = 1'000'000'000;
  static constexpr int kTopUpBelow = 100'000'000;
  // Virtual seconds without a spin (outside a bonus game) after which the run is stuck.
  static constexpr double kStallSeconds = 600.0;

  static constexpr int kStuck = 1;    // the game stopped, or the books do not balance
  static constexpr int kBadBet = 2;   // the bet is not one of the machine's

  AutoPlay(platform::Stage& stage, Options options);
  ~AutoPlay();
  AutoPlay(const AutoPlay&) = delete;
  AutoPlay& operator=(const AutoPlay&) = delete;

  // Acts on the scene before a frame; false once the run is over.
  bool beforeFrame();
  int exitCode() const { return exitCode_; }
  // Paid spins played so far, of options.spins.
  std::int64_t paidSpins() const;
  std::int64_t spinsWanted() const { return options_.spins; }
  // Why the run failed; empty when it did not.
  const std::string& failure() const { return failure_; }
  // The tally's figures with the run's own: bet, frames, time and the balance check.
  nlohmann::json summary() const;

  // Each reel steps reelHeight - 1 + its 1-based index times, each step and the stop short,
  // and wins show briefly.
  static void shortenMotion(slots::Slot& slot, slots::SlotWins* wins);

 private:
  void onTitle();
  void enterGame();
  void play();
  void pickBatter();
  void answerBoxes();
  void topUp();
  bool idle() const;
  void press(platform::GameObject* object);
  void fail(int code, std::string why);
  void finish();

  platform::Stage& stage_;
  Options options_;
  std::mt19937 picks_;
  bool done_ = false;
  bool ranOut_ = false;  // stopped early: the own balance no longer covered the bet
  int exitCode_ = 0;
  std::string failure_;
  platform::ScopedConnection sceneLoaded_;
  std::uint64_t gameLoadedAt_ = 0;  // the frame count when the game screen was loaded

  GameController* controller_ = nullptr;
  MiniGame* miniGame_ = nullptr;
  JackpotMeters* jackpots_ = nullptr;
  std::unique_ptr<AutoPlayTally> tally_;
  bool bonusOpen_ = false;  // a bonus game is under way and not yet booked

  std::int64_t balanceAtStart_ = 0;
  std::int64_t toppedUp_ = 0;
  std::int64_t dailyBonuses_ = 0;
  std::int64_t otherBoxes_ = 0;
  std::int64_t lastSpins_ = 0;
  double lastSpinTime_ = 0.0;
  std::uint64_t framesAtStart_ = 0;
  double timeAtStart_ = 0.0;
};

}  // namespace velmora
