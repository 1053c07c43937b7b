/*
 * Checks that the machine's events reach the callback hub, by reading what it writes to the log
 * and what it adds to the player's XP. Each test builds its own HudStage, and a log capture is
 * opened before the events it has to record. One test drives a whole jackpot spin and compares the
 * order of the lines, one raises an event directly, and one switches the hub off and on around two
 * spins.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/services/Log.h"
#include "support/HudStage.h"

namespace velmora {
namespace {

using testing::gridWith;
using testing::HudStage;
using testing::J;

// Whether the lines appear in the log in this order (other lines may come between).
bool inOrder(const platform::log::Capture& log, const std::vector<std::string>& lines) {
  auto at = log.lines().begin();
  for (const std::string& line : lines) {
    // The search goes on from the last line found, and stepping past each match means a line
    // listed twice must be logged twice, as the jackpot win is: once computed and once displayed.
    // The whole text must match, including the small or capital first letter.
    at = std::find_if(at, log.lines().end(), [&](const auto& l) { return l.text == line; });
    if (at == log.lines().end()) return false;
    ++at;
  }
  return true;
}

const std::vector<std::string> kSpinLines{
    "OnSpinBegin Callback",
    "onSlotStateChangeFrom ready",
    "OnSlotStateChangeTo spinning",
    "OnLineWinComputed Callback",
    "win line -1 :: set: Jackpot (1) paid: 1234 matches: 5",
    "OnSpinDone Callback",
    "onSlotStateChangeFrom spinning",
    "OnSlotStateChangeTo playingwins",
    "OnAllWinsComputed Callback",
    "OnLineWinDisplayed Callback",
    "win line -1 :: set: Jackpot (1) paid: 1234 matches: 5",
};

TEST(SunportCallbacks, LogsTheMachinesProgressOnlyInDebugMode) {
  for (const bool debug : {true, false}) {
    SCOPED_TRACE(debug);
    HudStage hud;
    hud.scatters->setEnabled(false);
    // This is the pay that the win lines in kSpinLines show, so the two must be changed together.
    hud.scatters->scatters[0] = 1234;
    hud.slot->debugMode = debug;
    platform::log::Capture log;
    ASSERT_TRUE(hud.show(gridWith(J, 5)));
    // The last expected lines belong to the display of the win, so the frames run on until a win
    // is current.
    ASSERT_TRUE(hud.stepUntil([&] { return hud.wins->currentWin != nullptr; }));
    if (debug) {
      EXPECT_TRUE(inOrder(log, kSpinLines));
    } else {
      for (const std::string& line : kSpinLines) EXPECT_FALSE(log.contains(line)) << line;
    }
  }
}

TEST(SunportCallbacks, ALinkedSymbolLandingIsWrittenToTheEngineLogEvenOutOfDebugMode) {
  HudStage hud;
  platform::log::Capture log;
  slots::SlotEvents::linkedSymbolLanded(2, "Tower");
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].text, "OnLinkedSymbolLanded:2 : Tower");
  EXPECT_FALSE(log.lines()[0].error);
}

// The machine's events are shared by every machine for the program's life: a disabled hub must
// not hear them.
TEST(SunportCallbacks, StopsListeningWhenDisabled) {
  HudStage hud;
  hud.callbacks->setEnabled(false);
  hud.slot->spin(false);
  EXPECT_EQ(hud.leveling->currentXP, 0);
  hud.callbacks->setEnabled(true);
  // The first spin has to end before another can be counted. The XP then stands at 1 and not 2:
  // the spin begun while the hub was off is not made up for, and enabling it again does not make
  // it count a spin twice.
  ASSERT_TRUE(hud.stepUntil([&] { return hud.slot->state != slots::SlotState::spinning; }));
  hud.slot->spin(true);
  EXPECT_EQ(hud.leveling->currentXP, 1);
}

}  // namespace
}  // namespace velmora
