// Scatter events while the reels stop, and anticipation lengthening the reels to the right.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "support/SpinRig.h"

namespace slots {
namespace {

using rig::EventTape;
using rig::Rig;
using rig::simpleMachine;

constexpr int S = 3;  // the scatter symbol: inactive, so it shows only where a result puts it

// The anticipate flags are read by scatter count, with index 0 for a count of one: {true} starts
// anticipation at 1, {false, true} at 2. Every pay is 0, which is why the tests below expect
// OnAllWinsComputed 0 0 however many scatters land.
MachineDefinition scatterMachine(TemplateCatalogue& catalogue, int reels, std::vector<bool> anticipate) {
  MachineDefinition m = simpleMachine(catalogue, reels, 4);
  m.slot.symbolInfo.resize(4);
  m.slot.symbolInfo[S].active = false;
  m.slot.symbolSets = {SymbolSet{SetsType::scatter, {S}, false}};
  m.slot.setPays = {SetPays{std::vector<int>(static_cast<std::size_t>(reels), 0), std::move(anticipate), {}, {}}};
  m.slot.symbolSetNames = {"Scatter"};
  return m;
}

// No column holds S, so a test gets just the scatters it writes over these.
Slot::Result plainGrid(int reels) { return Slot::Result(static_cast<std::size_t>(reels), {0, 1, 2}); }

TEST(SlotReelScatter, EachTriggeringStopAddsSixtyStepsAndTheNextReelStepsTwiceAsFast) {
  TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
  Rig rig(scatterMachine(catalogue, 5, {true}));
  Slot::Result grid = plainGrid(5);
  grid[0] = {0, S, 1};
  EventTape tape(rig.slot);

  // What each extension added, by the reel it lengthened.
  std::map<int, int> countsAtStop;
  std::vector<int> added;
  int stoppingReel = 0, extension = 0;
  // Signals number the reels from 1, while reel() and reels() count from 0. The counts are copied
  // here because this signal comes before the stop's anticipation events; copied later, they would
  // already hold the added steps.
  auto done = platform::connect(rig.slot.signals().OnReelDoneSpinning, [&](int reel) {
    stoppingReel = reel;
    extension = 0;
    for (auto& [key, r] : rig.slot.reels()) countsAtStop[key] = r->symbolsSpinRemaining;
  });
  auto anticipating = platform::connect(rig.slot.signals().OnAnticipationScatterBegin, [&](const SlotScatterHitData&) {
    // The stopped reel's number, counted from 1, is also the key, counted from 0, of its right
    // neighbour. After stop 1 the four events give keys 1, 2, 3 and 4; after stop 4 the single
    // event gives key 4.
    const int key = stoppingReel + extension++;
    added.push_back(rig.reel(key).symbolsSpinRemaining - countsAtStop[key]);
  });
  // When each reel's step ends, by reel.
  std::map<const platform::GameObject*, std::vector<double>> steps;
  // The symbol is still a child of its reel's object when this signal fires, so its parent tells
  // whose step it was. stepsBetween looks the times up by the same address.
  auto stepped = platform::connect(rig.slot.signals().OnSymbolReturningToPool,
                                   [&](platform::GameObject* s) { steps[s->parent()].push_back(rig.stage.time()); });

  rig.slot.spinWithResult(grid, true);
  double reel1RestedAt = 0;
  ASSERT_TRUE(rig.runUntil([&] {
    // Zero stands for "not seen yet", so only the first check that finds the first reel at rest
    // sets the time.
    if (reel1RestedAt == 0 && !rig.reel(0).isSpinning()) reel1RestedAt = rig.stage.time();
    return !rig.reel(1).isSpinning();
  }));
  EXPECT_TRUE(rig.reel(1).anticipation == false) << "cleared when it rests";
  ASSERT_TRUE(rig.runToRest());

  EXPECT_EQ(added, std::vector<int>(10, 60)) << "stops 1 to 4 lengthen the 4, 3, 2 and 1 reels to their right";
  const std::vector<std::string> expected{
      "OnReelLand 1",
      "OnScatterSymbolLanded 3 1",
      "OnReelDoneSpinning 1",
      "OnScatterSymbolHit reel=1 hits=1 set=0 scatter",
      "OnAnticipationScatterBegin reel=1 hits=1 set=0 scatter",
      "OnAnticipationScatterBegin reel=1 hits=1 set=0 scatter",
      "OnAnticipationScatterBegin reel=1 hits=1 set=0 scatter",
      "OnAnticipationScatterBegin reel=1 hits=1 set=0 scatter",
  };
  const std::vector<std::string> events = tape.only(
      {"OnReelLand", "OnScatterSymbolLanded", "OnReelDoneSpinning", "OnScatterSymbolHit", "OnAnticipationScatterBegin"});
  // The range built below ends expected.size() entries in, so a shorter tape has to stop the test
  // here.
  ASSERT_GE(events.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(events.begin(), events.begin() + static_cast<std::ptrdiff_t>(expected.size())),
            expected);
  // Later stops without a scatter of their own pass the fresh record.
  const std::vector<std::string> later = tape.only({"OnAnticipationScatterBegin"});
  // Stop 1 gives entries 0 to 3, stop 2 gives 4 to 6, stop 3 gives 7 and 8, and stop 4 gives 9.
  // Index 4 is therefore the first event of reel 2, and index 9 the only one of reel 4.
  ASSERT_EQ(later.size(), 10u);
  EXPECT_EQ(later[4], "OnAnticipationScatterBegin reel=2 hits=0 set=0 normal");
  EXPECT_EQ(later[9], "OnAnticipationScatterBegin reel=4 hits=0 set=0 normal");

  // After reel 1 rests, reel 2 steps twice as fast as reel 3: a step in half the machine's
  // spinningSpeed against one in all of it, whatever the frames.
  const auto stepsBetween = [&](int key, double from, double to) {
    const std::vector<double>& times = steps[&rig.reel(key).gameObject()];
    return static_cast<double>(std::count_if(times.begin(), times.end(), [&](double t) { return t > from && t <= to; }));
  };
  // The window is 0.7 long and must lie while both reels still spin. Were spinningSpeed 0.1, reel
  // 2 would make about 14 steps in it and reel 3 about 7; the 1.5 allowed covers steps cut by the
  // window's ends.
  const double from = reel1RestedAt + 0.1, to = reel1RestedAt + 0.8;
  const double speed = rig.slot.definition().spinningSpeed;
  EXPECT_NEAR(stepsBetween(1, from, to), (to - from) / (speed * 0.5), 1.5);
  EXPECT_NEAR(stepsBetween(2, from, to), (to - from) / speed, 1.5);
}

TEST(SlotReelScatter, AnticipationStartsOnlyWhereTheCountCallsForIt) {
  struct Case {
    const char* name;
    std::vector<bool> anticipate;
    Slot::Result grid;
    std::vector<std::string> events;  // scatter hits and anticipation, with the evaluation's end
  };
  // The count that matters is the one after the whole reel has been counted. In the second case
  // reel 1 alone takes it from 1 to 3, and nothing begins although the flags for 1 and 2 are set.
  // In the third, reel 1 brings it to 1, whose flag is false, and reel 2 to 2, whose flag is true,
  // so one event follows for the one reel left.
  const std::vector<Case> cases{
      {"the last reel never starts it, and the evaluation precedes its hits",
       {true, true, true},
       {{0, S, 1}, {S, 0, 1}, {0, 1, S}},
       {"OnScatterSymbolHit reel=1 hits=1 set=0 scatter", "OnAnticipationScatterBegin reel=1 hits=1 set=0 scatter",
        "OnAnticipationScatterBegin reel=1 hits=1 set=0 scatter", "OnScatterSymbolHit reel=2 hits=2 set=0 scatter",
        "OnAnticipationScatterBegin reel=2 hits=2 set=0 scatter", "OnAllWinsComputed 0 0",
        "OnScatterSymbolHit reel=3 hits=3 set=0 scatter"}},
      {"not once the count reaches the number of reels",
       {true, true, true},
       {{S, S, S}, {0, 1, 2}, {0, 1, 2}},
       {"OnScatterSymbolHit reel=1 hits=1 set=0 scatter", "OnScatterSymbolHit reel=1 hits=2 set=0 scatter",
        "OnScatterSymbolHit reel=1 hits=3 set=0 scatter", "OnAllWinsComputed 0 0"}},
      {"only for a count whose flag is set",
       {false, true},
       {{S, 0, 1}, {0, 1, S}, {0, 1, 2}},
       {"OnScatterSymbolHit reel=1 hits=1 set=0 scatter", "OnScatterSymbolHit reel=2 hits=2 set=0 scatter",
        "OnAnticipationScatterBegin reel=2 hits=2 set=0 scatter", "OnAllWinsComputed 0 0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
    Rig rig(scatterMachine(catalogue, 3, c.anticipate));
    EventTape tape(rig.slot);
    rig.slot.spinWithResult(c.grid, true);
    ASSERT_TRUE(rig.runToRest());
    // The whole filtered list is compared, so an extra or misplaced event fails the case just as a
    // missing one does.
    EXPECT_EQ(tape.only({"OnScatterSymbolHit", "OnAnticipationScatterBegin", "OnAllWinsComputed"}), c.events);
  }
}

TEST(SlotReelScatter, LandedEventsComeMidwayThroughTheSettleWithTheRunningCount) {
  TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
  Rig rig(scatterMachine(catalogue, 3, {}));
  EventTape tape(rig.slot);
  std::vector<double> landedAt;
  auto landed = platform::connect(rig.slot.signals().OnScatterSymbolLanded, [&](platform::GameObject*, int) { landedAt.push_back(rig.stage.time()); });
  double landAt = 0;
  auto land = platform::connect(rig.slot.signals().OnReelLand, [&](int reel) {
    // This is the second reel, counted from 1. Its S is the third to land, so landAt and
    // landedAt[2] belong to the same stop.
    if (reel == 2) landAt = rig.stage.time();
  });
  // Both S on reel 1 report 1, since no earlier reel has any, and the S on reel 2 reports 2 + 1 =
  // 3. A count rising with each symbol would give 1, 2, 3 instead.
  rig.slot.spinWithResult({{S, 0, S}, {0, S, 1}, {0, 1, 2}}, true);
  ASSERT_TRUE(rig.runToRest());
  EXPECT_EQ(tape.only({"OnScatterSymbolLanded"}),
            (std::vector<std::string>{"OnScatterSymbolLanded 3 1", "OnScatterSymbolLanded 3 1", "OnScatterSymbolLanded 3 3"}))
      << "the count is the earlier reels' count plus one";
  ASSERT_EQ(landedAt.size(), 3u);
  EXPECT_NEAR(landedAt[2] - landAt, 0.25, 1.5 * rig::kDt);
}

}  // namespace
}  // namespace slots
