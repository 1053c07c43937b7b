#pragma once
// The figures of the session under way, for the life of the process: time played on the game
// screen, spins, and the balance when the session began (the net result is measured from it),
// and when the last reality check was shown.
#include <cstdint>
#include <string>

namespace velmora {

class PlaySession {
 public:
  PlaySession() = delete;

  static inline double SecondsPlayed = 0.0;
  static inline std::int64_t Spins = 0;
  static inline std::int64_t StartBalance = 0;
  static inline bool Started = false;
  static inline double LastRealityCheckAt = 0.0;  // seconds played

  // The session begins the first time the game screen shows the balance.
  static void BeginIfNew(std::int64_t balance) {
    if (Started) return;
    Started = true;
    StartBalance = balance;
  }
  static std::int64_t Net(std::int64_t balance) { return Started ? balance - StartBalance : 0; }
  static void Reset() {
    SecondsPlayed = 0.0;
    Spins = 0;
    StartBalance = 0;
    Started = false;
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
