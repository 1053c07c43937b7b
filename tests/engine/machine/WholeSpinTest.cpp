// A machine from a machine file, played from the bet to the payout and the win display.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "support/SpinRig.h"
#include "engine/display/SlotWins.h"

namespace slots {
namespace {

using rig::EventTape;
using rig::Rig;

// Five reels; three or more "a" along the middle row pay 10, 20 or 50 per credit of line bet.
constexpr const char* kMachine = R"({
  "name": "Harbour",
  "Slot": {
    "numberOfReels": 5,
    "activeRNG": "RngMersenneTwister",
    "symbolPrefabs": ["a", "b", "c", "d"],
    "symbolFrequencies": [1, 3, 3, 3],
    "winboxPrefabs": ["box", "box", "box", "box"],
    "lineboxPrefab": "linebox",
    "symbolSets": [{"typeofSet": "normal", "symbols": [0]}],
    "setPays": [{"pays": [0, 0, 10, 20, 50]}],
    "symbolSetNames": ["Anchor"],
    "lines": [{"positions": [2, 2, 2, 2, 2]}, {"positions": [1, 1, 1, 1, 1]}],
    "betsPerLine": [{"value": 1, "canBet": true}, {"value": 2, "canBet": true}]
  },
  "SlotCredits": {"persistant": false, "credits": 100, "betPerLine": 1, "betPerLineIndex": 1,
                  "betPerLineDefaultIndex": 1},
  "SlotWins": {"showWinTime": 1.0, "delayBetweenShowingWins": 0.25}
})";

// Three anchors from the left on the middle row; nothing else pays.
const Slot::Result kWinning{{1, 0, 2}, {2, 0, 3}, {3, 0, 1}, {1, 2, 3}, {2, 3, 1}};

MachineDefinition harbour(TemplateCatalogue& catalogue) {
  MachineLoadResult loaded = loadMachineFromString(kMachine, catalogue, "harbour");
  EXPECT_TRUE(loaded) << (loaded.errors.empty() ? "" : loaded.errors.front());
  return *loaded.machine;
}

TEST(WholeSpin, FromTheBetToThePayoutAndTheWinDisplay) {
  TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
  Rig rig(harbour(catalogue));
  SlotWins& wins = *rig.slot.refs().wins;
  ASSERT_EQ(rig.credits.betPerLine, 2);
  EventTape tape(rig.slot);

  rig.slot.spinWithResult(kWinning, false);
  EXPECT_EQ(rig.credits.credits, 98);
  ASSERT_TRUE(rig.runToRest());
  EXPECT_EQ(tape.only({"OnLineWinComputed", "OnSpinDone", "OnSlotStateChangeTo", "OnBeginCreditWinCountOff",
                       "OnAllWinsComputed"}),
            (std::vector<std::string>{"OnSlotStateChangeTo spinning", "OnLineWinComputed 0:20", "OnSpinDone 20 2",
                                      "OnSlotStateChangeTo playingwins", "OnBeginCreditWinCountOff 20",
                                      "OnAllWinsComputed 20 10"}));

  // The count-off runs into the balance while the win is shown.
  EXPECT_EQ(rig.countUp().queue(), 20);
  EXPECT_EQ(rig.credits.totalCredits(), 118);
  rig.stage.frame(rig::kDt);
  ASSERT_EQ(wins.winboxes.size(), 3u);
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(wins.winboxes[static_cast<std::size_t>(k)]->parent(), rig.reel(k).symbols[2]);
  }
  EXPECT_EQ(wins.lineboxes.size(), 2u) << "the rest of the payline";
  ASSERT_TRUE(rig.runUntil([&] { return rig.countUp().queue() == 0; }, 3.5));
  EXPECT_EQ(rig.credits.credits, 118);
  EXPECT_EQ(rig.credits.lastWin, 20);

  // The display goes round until something ends it.
  rig.stage.runFor(3.0, rig::kDt);
  EXPECT_EQ(rig.slot.state(), SlotState::playingwins);
  EXPECT_FALSE(tape.only({"OnWinDisplayedCycle"}).empty());
  EXPECT_FALSE(tape.only({"OnBeginDelayBetweenLineWinDisplayed"}).empty());

  // A bet change stops it where it stands.
  ASSERT_TRUE(rig.runUntil([&] { return !wins.winboxes.empty(); }));
  rig.slot.decBetPerLine();
  EXPECT_EQ(rig.slot.state(), SlotState::ready);
  EXPECT_EQ(rig.credits.betPerLine, 1);
  const std::size_t displayed = tape.only({"OnLineWinDisplayed"}).size();
  rig.stage.runFor(2.0, rig::kDt);
  EXPECT_EQ(tape.only({"OnLineWinDisplayed"}).size(), displayed);
  EXPECT_EQ(wins.winboxes.size(), 3u) << "its boxes stay until the next spin";

  // The next spin announces the last win shown and takes the boxes down into the pool.
  const std::size_t pooledBoxes = rig.slot.pools().winboxList(0).size();
  tape.clear();
  rig.slot.spin(false);
  EXPECT_EQ(tape.only({"OnSpinBegin"}), (std::vector<std::string>{"OnSpinBegin 0:20"}));
  EXPECT_TRUE(wins.winboxes.empty());
  EXPECT_TRUE(wins.lineboxes.empty());
  EXPECT_EQ(rig.slot.pools().winboxList(0).size(), pooledBoxes + 3);
  EXPECT_EQ(rig.credits.credits, 117);
  ASSERT_TRUE(rig.runToRest());
}

TEST(WholeSpin, ChangingTheLinesTakesTheShownWinDown) {
  TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
  Rig rig(harbour(catalogue));
  SlotWins& wins = *rig.slot.refs().wins;
  rig.slot.spinWithResult(kWinning, false);
  ASSERT_TRUE(rig.runToRest());
  ASSERT_TRUE(rig.runUntil([&] { return !wins.winboxes.empty(); }));
  rig.slot.incLinesPlayed();
  EXPECT_EQ(rig.slot.state(), SlotState::ready);
  EXPECT_EQ(rig.credits.linesPlayed, 2);
  EXPECT_TRUE(wins.winboxes.empty());
  EXPECT_TRUE(wins.lineboxes.empty());
  EXPECT_EQ(wins.currentWin, nullptr);
}

TEST(WholeSpin, WinBoxesKeepOneSizeOnAScaledMachine) {
  TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
  MachineDefinition m = harbour(catalogue);
  platform::Stage stage;
  platform::Scene& scene = stage.openEmptyScene("Scaled");
  platform::GameObject* machine = nullptr;
  // The scale is set before the machine's creation runs, as a scene would have it.
  scene.build([&](platform::Scene& s) {
    machine = &buildMachine(s, m);
    machine->transform().localScale = glm::vec3(2.0f);
  });
  Slot& slot = *machine->getComponent<Slot>();
  SlotWins& wins = *slot.refs().wins;
  stage.frame(rig::kDt);
  slot.spinWithResult(kWinning, true);
  std::vector<float> sizes;
  auto shown = platform::connect(slot.signals().OnLineWinDisplayed, [&](const SpinWin&, bool) {
    // The boxes are placed right after the announcement; look on the next frame.
    stage.invoke(nullptr, 0.0f, [&] {
      for (const platform::GameObject* box : wins.winboxes) sizes.push_back(box->transform().lossyScale().x);
    });
  });
  for (int frame = 0; frame < 60 * 8; ++frame) stage.frame(rig::kDt);
  ASSERT_GE(sizes.size(), 9u) << "three loops of three boxes";
  for (float size : sizes) EXPECT_FLOAT_EQ(size, 2.0f);
}

// Twenty lines paying 2 x 10^8 each: the spin's total is past an int, the machine reports it
// whole, and the balance stops at the top instead of wrapping round to a negative one.
TEST(WholeSpin, ASpinWinPastAnIntPaysUpToTheTopOfTheBalance) {
  TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
  MachineDefinition m = harbour(catalogue);
  m.slot.setPays[0].pays = {0, 0, 100'000'000, 100'000'000, 100'000'000};
  m.slot.lines.assign(20, Payline{{2, 2, 2, 2, 2}});
  m.credits.linesPlayed = 20;
  Rig rig(m);
  EventTape tape(rig.slot);
  rig.slot.spinWithResult(kWinning, false);
  ASSERT_TRUE(rig.runToRest());
  EXPECT_EQ(tape.only({"OnSpinDone"}), (std::vector<std::string>{"OnSpinDone 4000000000 40"}));
  EXPECT_EQ(rig.slot.state(), SlotState::playingwins);
  ASSERT_TRUE(rig.runUntil([&] { return rig.countUp().queue() == 0; }, 3.5));
  EXPECT_EQ(rig.credits.credits, INT_MAX);
  EXPECT_EQ(rig.credits.lastWin, INT_MAX);
}

}  // namespace
}  // namespace slots
