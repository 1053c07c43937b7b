#pragma once
// The figures of the session under way, for the life of the process: time played on the game
// screen, spins, what play staked and won, the bonuses received apart from play, and when the
// last reality check was shown.
#include <cstdint>
#include <string>

namespace velmora {

class PlaySession {
 public:
  PlaySession() = delete;

  static inline double SecondsPlayed = 0.0;
  static inline std::int64_t Spins = 0;
  // The bets of the spins played; a spin finished after a restart counts with the bet it was
  // taken with, as it counts among the spins.
  static inline std::int64_t Staked = 0;
  // What play paid: the spins' wins (free spins too) and the bonus games the spins won.
  static inline std::int64_t Won = 0;
  // Credits given rather than won: daily bonuses, rewards, the rewarded videos' prizes.
  static inline std::int64_t BonusesReceived = 0;
  static inline double LastRealityCheckAt = 0.0;  // seconds played

  static std::int64_t ResultOfPlay() { return Won - Staked; }
  static void Reset() {
    SecondsPlayed = 0.0;
    Spins = 0;
    Staked = 0;
    Won = 0;
    BonusesReceived = 0;
    LastRealityCheckAt = 0.0;
  }

  // "1:05:09" or "5:09": hours only when there are any.
  static std::string clockText(double seconds);
  // "+120", "-45", "0".
  static std::string signedText(std::int64_t amount);
  // "1 hour 5 minutes", "30 minutes", "1 minute".
  static std::string durationText(double seconds);
};

}  // namespace velmora
