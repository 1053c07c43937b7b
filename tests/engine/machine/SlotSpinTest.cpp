// The machine's state machine and the events of a spin, from the press to the evaluation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/SpinRig.h"
#include "platform/services/Log.h"
#include "platform/services/MemoryPreferenceStore.h"

namespace slots {
namespace {

using rig::EventTape;
using rig::Rig;
using rig::simpleMachine;

// Three reels that never win (the one set pays nothing), a bet of 1 on one line and 10 credits.
MachineDefinition quietMachine(TemplateCatalogue& catalogue) {
  MachineDefinition m = simpleMachine(catalogue, 3, 4);
  m.slot.symbolSets = {SymbolSet{SetsType::normal, {0}, true}};
  m.slot.setPays = {SetPays{{0, 0, 0}, {}, {}, {}}};
  m.slot.symbolSetNames = {"Zero"};
  m.slot.lines = {Payline{{2, 2, 2}}};
  m.credits.credits = 10;
  // Short settles, so that each reel comes to rest before the next one lands.
  m.slot.easeOutTime = 0.25f;
  return m;
}

TEST(SlotSpin, PaidSpinWithoutWinRaisesItsEventsInOrder) {
  TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
  Rig rig(quietMachine(catalogue));
  EventTape tape(rig.slot);
  rig.slot.spin(false);
  EXPECT_EQ(rig.slot.state(), SlotState::spinning);
  EXPECT_EQ(rig.credits.credits, 9);
  ASSERT_TRUE(rig.runToRest());
  // The tape hears each reel's done report after the machine, which subscribed first: the
  // reports of reels 1 and 2 changed nothing, the report of reel 3 evaluated the spin.
  const std::vector<std::string> expected{
      "OnSpinBegin none",
      "OnSlotStateChangeFrom ready",
      "OnSlotStateChangeTo spinning",
      "OnReelLand 1",
      "OnReelDoneSpinning 1",
      "OnReelLand 2",
      "OnReelDoneSpinning 2",
      "OnReelLand 3",
      "OnSpinDone 0 1",
      "OnSlotStateChangeFrom spinning",
      "OnSlotStateChangeTo ready",
      "OnSpinDoneNoWins",
      "OnAllWinsComputed 0 0",
      "OnReelDoneSpinning 3",
  };
  EXPECT_EQ(tape.withoutPoolTraffic(), expected);
  EXPECT_EQ(rig.slot.state(), SlotState::ready);
}

TEST(SlotSpin, RefusedSpinChangesNothing) {
  struct Case {
    const char* name;
    SlotState from;
    std::vector<std::string> events;
  };
  const std::vector<Case> cases{
      {"from ready", SlotState::ready, {"OnSpinInsufficentCredits"}},
      {"from the win display, which it ends first", SlotState::playingwins,
       {"OnSlotStateChangeFrom playingwins", "OnSlotStateChangeTo ready", "OnSpinInsufficentCredits"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
    MachineDefinition m = quietMachine(catalogue);
    m.slot.betsPerLine = {BetOption{5, true}};
    m.credits.credits = 4;
    m.credits.betPerLine = 5;
    Rig rig(m);
    if (c.from != SlotState::ready) rig.slot.setState(c.from);
    auto& prefs = static_cast<platform::MemoryPreferenceStore&>(*rig.stage.services().prefs);
    const int flushes = prefs.flushCount();
    const float reelY = rig.reel(0).transform().position().y;
    EventTape tape(rig.slot);
    rig.slot.spin(false);
    rig.stage.runFor(1.0, rig::kDt);
    EXPECT_EQ(tape.lines, c.events);
    EXPECT_EQ(rig.slot.state(), SlotState::ready);
    EXPECT_EQ(rig.credits.credits, 4);
    EXPECT_EQ(rig.credits.totalIn, 0);
    EXPECT_EQ(prefs.flushCount(), flushes) << "nothing was stored";
    EXPECT_FALSE(rig.anyReelSpinning());
    EXPECT_EQ(rig.reel(0).transform().position().y, reelY);
  }
}

TEST(SlotSpin, FreeSpinTakesNoBet) {
  TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
  MachineDefinition m = quietMachine(catalogue);
  m.credits.credits = 0;
  Rig rig(m);
  rig.slot.spin(true);
  EXPECT_EQ(rig.slot.state(), SlotState::spinning);
  ASSERT_TRUE(rig.runToRest());
  EXPECT_EQ(rig.credits.credits, 0);
  EXPECT_EQ(rig.credits.totalIn, 0);
}

TEST(SlotSpin, SpinWhileSpinningSnapsAndSnappingIgnoresBoth) {
  TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
  MachineDefinition m = quietMachine(catalogue);
  m.slot.easeOutTime = 0.5f;
  Rig rig(m);
  rig.slot.spin(false);
  rig.stage.run(5, rig::kDt);
  EventTape tape(rig.slot);
  rig.slot.spin(false);
  EXPECT_EQ(tape.lines, (std::vector<std::string>{"OnSpinSnap", "OnSlotStateChangeFrom spinning",
                                                  "OnSlotStateChangeTo snapping"}));
  tape.clear();
  rig.slot.spin(false);
  rig.slot.snap();
  EXPECT_TRUE(tape.lines.empty());
  EXPECT_EQ(rig.credits.credits, 9) << "one bet only";
  // Every reel brings in the rest of the column it lands on, then settles: far sooner than reel
  // 3's 1.49 s.
  const double snappedAt = rig.stage.time();
  ASSERT_TRUE(rig.runToRest());
  EXPECT_LT(rig.stage.time() - snappedAt, (rig.slot.definition().reelHeight - 1) * 0.033 + 0.5 + 3 * rig::kDt);
  EXPECT_EQ(tape.only({"OnReelLand"}).size(), 3u);
  EXPECT_EQ(tape.only({"OnSlotStateChangeTo"}), (std::vector<std::string>{"OnSlotStateChangeTo ready"}));
}

// A press in the frame the scene loaded comes before the machine has started: the spin it begins
// stays the one under way, so the next press snaps it instead of spinning the moving reels again.
TEST(SlotSpin, ASpinPressedBeforeTheMachineStartsIsTheSpinUnderWay) {
  TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
  platform::Stage stage(platform::Services::forTests());
  platform::Scene& scene = stage.openEmptyScene("Rig");
  Slot& slot = *buildMachine(scene, quietMachine(catalogue)).getComponent<Slot>();
  EventTape tape(slot);
  slot.spin(false);
  stage.frame(rig::kDt);  // the machine starts
  EXPECT_EQ(slot.state(), SlotState::spinning);
  slot.spin(false);
  for (int i = 0; i < 600 && slot.state() != SlotState::ready; ++i) stage.frame(rig::kDt);
  stage.run(120, rig::kDt);
  EXPECT_EQ(tape.only({"OnSpinBegin", "OnSpinSnap", "OnReelLand", "OnSpinDone"}),
            (std::vector<std::string>{"OnSpinBegin none", "OnSpinSnap", "OnReelLand 1", "OnReelLand 2", "OnReelLand 3",
                                      "OnSpinDone 0 1"}));
  EXPECT_EQ(slot.refs().credits->credits, 9) << "one bet only";
}

TEST(SlotSpin, SnapOutsideASpinDoesNothing) {
  TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
  Rig rig(quietMachine(catalogue));
  EventTape tape(rig.slot);
  rig.slot.snap();
  EXPECT_TRUE(tape.lines.empty());
  EXPECT_EQ(rig.slot.state(), SlotState::ready);
}

// Reels that stop right to left: the spin must not end while reels 1 and 2 still move.
TEST(SlotSpin, EndsOnlyOnceEveryReelRests) {
  TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
  MachineDefinition m = quietMachine(catalogue);
  m.slot.spinTime = 3.0f;
  m.slot.spinTimeIncPerReel = -0.5f;
  Rig rig(m);
  EventTape tape(rig.slot);
  bool restingAtDone = false;
  auto done = platform::connect(rig.slot.signals().OnSpinDone, [&](int, int) { restingAtDone = !rig.anyReelSpinning(); });
  rig.slot.spin(false);
  ASSERT_TRUE(rig.runToRest());
  EXPECT_TRUE(restingAtDone);
  // Reel 1's report (heard by the tape after the machine) is the one that ends the spin.
  EXPECT_EQ(tape.only({"OnReelDoneSpinning", "OnSpinDone"}),
            (std::vector<std::string>{"OnReelDoneSpinning 3", "OnReelDoneSpinning 2", "OnSpinDone 0 1",
                                      "OnReelDoneSpinning 1"}));
}

TEST(SlotSpin, AnotherMachinesReelsDoNotEndThisMachinesSpin) {
  TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
  MachineDefinition slow = quietMachine(catalogue);
  slow.name = "Slow";
  slow.slot.spinTime = 3.0f;
  Rig rig(quietMachine(catalogue));
  Slot& other = *buildMachine(rig.scene, slow).getComponent<Slot>();
  rig.stage.frame(rig::kDt);
  other.spin(true);
  rig.stage.run(10, rig::kDt);
  rig.slot.spin(true);
  EventTape tape(rig.slot);
  // This machine's reels all stop while the other's still spin, and the reverse.
  ASSERT_TRUE(rig.runToRest());
  EXPECT_EQ(other.state(), SlotState::spinning);
  EXPECT_EQ(tape.only({"OnSpinDone"}).size(), 1u);
  ASSERT_TRUE(rig.runUntil([&] { return other.state() == SlotState::ready; }));
  EXPECT_EQ(tape.only({"OnSpinDone"}).size(), 1u) << "each machine's signals are its own";
  EXPECT_EQ(rig.slot.state(), SlotState::ready);
}

TEST(SlotSpin, NoWinHandlerThatSpinsStartsTheNextSpinCleanly) {
  TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
  MachineDefinition m = quietMachine(catalogue);
  const int scatter = 3;
  m.slot.symbolSets.push_back(SymbolSet{SetsType::scatter, {scatter}, false});
  m.slot.setPays.push_back(SetPays{{0, 0, 0}, {}, {}, {}});
  m.slot.symbolSetNames.push_back("Scatter");
  m.slot.symbolInfo.resize(4);
  m.slot.symbolInfo[scatter].active = false;  // only where a result puts it
  m.slot.symbolBgPrefabs = {catalogue.find("bg"), catalogue.find("bg"), catalogue.find("bg"), catalogue.find("bg")};
  Rig rig(m);
  EventTape tape(rig.slot);
  int restarts = 0;
  auto again = platform::connect(rig.slot.signals().OnSpinDoneNoWins, [&] {
    if (restarts++ == 0) rig.slot.spinWithResult({{0, 1, 2}, {0, 1, 2}, {0, 1, 2}}, true);
  });
  // The first spin shows the scatter on the last reel only.
  rig.slot.spinWithResult({{0, 1, 2}, {0, 1, 2}, {0, scatter, 2}}, true);
  ASSERT_TRUE(rig.runUntil([&] { return restarts == 1; }));
  const std::vector<std::string> around{"OnSpinDoneNoWins", "OnSpinBegin none", "OnSlotStateChangeFrom ready",
                                        "OnSlotStateChangeTo spinning", "OnAllWinsComputed 0 0",
                                        "OnReelDoneSpinning 3"};
  const std::vector<std::string> events = tape.withoutPoolTraffic();
  ASSERT_GE(events.size(), around.size());
  EXPECT_EQ(std::vector<std::string>(events.end() - static_cast<std::ptrdiff_t>(around.size()), events.end()), around);
  ASSERT_TRUE(rig.runToRest());
  // The finished spin's last reel counted no scatter into the new spin, and its symbols kept
  // their backgrounds through the new spin.
  EXPECT_TRUE(tape.only({"OnScatterSymbolHit"}).empty());
  EXPECT_EQ(rig.slot.scatterCount(1), 0);
  EXPECT_EQ(rig::column(rig.reel(2))[2], 1);
  SlotReel& last = rig.reel(2);
  ASSERT_EQ(last.symbolsChildren.size(), 5u);
  for (std::size_t i = 0; i < last.symbolsChildren.size(); ++i) {
    EXPECT_EQ(last.symbolsChildren[i]->parent(), &last.gameObject());
    EXPECT_NE(std::find(last.symbols.begin(), last.symbols.end(), last.symbolsParents[i]), last.symbols.end());
  }
  EXPECT_FALSE(last.anticipation);
}

TEST(SlotMachine, CreatesItsReelsAndCompletesItsSettings) {
  TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
  MachineDefinition m = simpleMachine(catalogue, 5, 3);
  ASSERT_TRUE(m.slot.betsPerLine.empty());
  Rig rig(m);
  ASSERT_EQ(rig.slot.reels().size(), 5u);
  for (int key = 0; key < 5; ++key) {
    SlotReel& reel = rig.reel(key);
    EXPECT_EQ(reel.reelIndex, key + 1);
    EXPECT_EQ(reel.gameObject().name, "Reel" + std::to_string(key + 1));
    EXPECT_EQ(reel.gameObject().parent(), &rig.machine);
    EXPECT_EQ(reel.symbols.size(), 5u);
  }
  ASSERT_EQ(rig.slot.definition().betsPerLine.size(), 1u);
  EXPECT_EQ(rig.slot.definition().betsPerLine[0].value, 1);
  EXPECT_TRUE(rig.slot.definition().betsPerLine[0].canBet);
  EXPECT_EQ(rig.slot.definition().displayLineBoxes, 5);
  EXPECT_EQ(&rig.slot.reelCenter(), &rig.machine.transform());
  EXPECT_EQ(rig.slot.refs().credits, &rig.credits);
  EXPECT_NE(rig.slot.refs().wins, nullptr);
  EXPECT_NE(rig.slot.refs().countUp, nullptr);
  EXPECT_NE(rig.slot.refs().lines, nullptr);
}

TEST(SlotMachine, SettingTheSameStateRaisesBothEvents) {
  TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
  Rig rig(simpleMachine(catalogue, 3, 3));
  EventTape tape(rig.slot);
  rig.slot.setState(SlotState::ready);
  EXPECT_EQ(tape.lines, (std::vector<std::string>{"OnSlotStateChangeFrom ready", "OnSlotStateChangeTo ready"}));
}

// Progress only in debug mode; errors in every build, so that a shipped machine (debugMode off)
// still says what went wrong.
TEST(SlotMachine, LogsProgressOnlyInDebugModeAndErrorsAlways) {
  for (bool debug : {true, false}) {
    SCOPED_TRACE(debug ? "debug" : "quiet");
    TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
    MachineDefinition m = simpleMachine(catalogue, 3, 3);
    m.slot.debugMode = debug;
    Rig rig(m);
    platform::log::Capture log;
    rig.slot.log("progress");
    rig.slot.logError("trouble");
    rig.slot.logConfigError("misconfigured");
    const std::vector<platform::log::Capture::Line> expected =
        debug ? std::vector<platform::log::Capture::Line>{{false, "progress"}, {true, "trouble"}, {true, "misconfigured"}}
              : std::vector<platform::log::Capture::Line>{{true, "trouble"}, {true, "misconfigured"}};
    ASSERT_EQ(log.lines().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
      EXPECT_EQ(log.lines()[i].error, expected[i].error);
      EXPECT_EQ(log.lines()[i].text, expected[i].text);
    }
    // Supplying a result nobody waits for is a caller's mistake, reported whatever the mode.
    log.clear();
    rig.slot.supplyResultToSpin({{0, 0, 0}, {0, 0, 0}, {0, 0, 0}});
    EXPECT_TRUE(log.contains("Call spinWaitForResult first"));
  }
}

}  // namespace
}  // namespace slots
