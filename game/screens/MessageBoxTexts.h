#pragma once
// The texts of one message box, and every box the game shows.
#include <string>

namespace velmora {

struct MessageBoxTexts {
  std::string title;
  std::string message;
  std::string okText;
  std::string cancelText;  // empty: no cancel button

  // Granted every 20 hours, on the title and game screens.
  static MessageBoxTexts dailyBonus() {
    return {"Daily Bonus", "You have been awarded 20,000. Collect more every day!", "Collect", ""};
  }
  // The game screen's periodic rewarded-video offer.
  static MessageBoxTexts rewardOffer() {
    return {"Get a Reward", "Watch a short ad and get up to 25,000!", "Collect", "Skip"};
  }
  // The game screen's reality check: the time played, the session's result of play (won less
  // staked) and, apart from it, the bonuses received.
  static MessageBoxTexts realityCheck(const std::string& played, const std::string& resultOfPlay,
                                      const std::string& bonuses) {
    return {"Reality Check",
            "You have played for " + played + ".\nResult of play this session: " + resultOfPlay +
                " tickets.\nBonuses received: " + bonuses + " tickets.",
            "Continue", "Quit"};
  }
  // The title screen's reward for the first Play.
  static MessageBoxTexts firstPlay() {
    return {"First Play", "Watch a short ad and get an extra 25,000 to start with!", "Collect",
            "Skip"};
  }
};

}  // namespace velmora
