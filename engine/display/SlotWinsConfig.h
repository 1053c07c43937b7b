#pragma once

namespace slots {

// What a machine file or a scene sets on the win display cycle.
struct SlotWinsConfig {
  float showWinTime = 2.0f;               // seconds one win stays shown
  float delayBetweenShowingWins = 0.25f;  // seconds between two wins
};

}  // namespace slots
