// A spin's outcome is decided as its bet is taken, stored with it in the same save, and the reels
// land on it; a machine made on a store that holds an owed spin plays it again, without a bet,
// and pays it once.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/machine/PendingSpin.h"
#include "engine/random/RNGManager.h"
#include "engine/machinefile/TemplateCatalogue.h"
#include "platform/services/MemoryPreferenceStore.h"
#include "support/SpinRig.h"

namespace slots {
namespace {

using rig::Rig;

// Three reels of five rows (three visible), symbol 0 pays 5 on the middle line, the balance
// and the owed spin kept in the store.
MachineDefinition payingMachine(TemplateCatalogue& catalogue) {
  MachineDefinition m = rig::simpleMachine(catalogue, 3, 4);
  m.slot.symbolSets = {SymbolSet{SetsType::normal, {0}, true}};
  m.slot.setPays = {SetPays{{0, 0, 5}, {}, {}, {}}};
  m.slot.symbolSetNames = {"Zero"};
  m.slot.lines = {Payline{{2, 2, 2}}};
  m.credits.persistant = true;
  m.credits.credits = 100;
  return m;
}

platform::Services servicesOn(std::shared_ptr<platform::MemoryPreferenceStore> store) {
  platform::Services s = platform::Services::forTests();
  s.prefs = std::move(store);
  return s;
}

std::vector<std::vector<int>> columns(Rig& r) {
  std::vector<std::vector<int>> out;
  for (const auto& [key, reel] : r.slot.reels()) out.push_back(rig::column(*reel));
  return out;
}

const Slot::Result kPaying{{1, 0, 2}, {3, 0, 1}, {2, 0, 3}};

TEST(StoredOutcome, TheOutcomeIsSavedWithTheBetAndTheReelsLandOnIt) {
  TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
  auto store = std::make_shared<platform::MemoryPreferenceStore>();
  Rig r(payingMachine(catalogue), servicesOn(store));
  r.slot.forceNextResult(kPaying);
  r.slot.spin(false);

  // The one save of the press holds the bet and the whole outcome.
  ASSERT_FALSE(store->hasUnflushedChanges());
  const platform::MemoryPreferenceStore stored(store->flushedEntries());
  EXPECT_EQ(stored.getInt("Rig_credits"), 99);
  const auto owed = PendingSpin::fromText(stored.getString("Rig_pendingSpin"));
  ASSERT_TRUE(owed);
  EXPECT_EQ(owed->bet, 1);
  EXPECT_FALSE(owed->free);
  ASSERT_EQ(owed->columns.size(), 3u);
  for (std::size_t reel = 0; reel < 3; ++reel) {
    ASSERT_EQ(owed->columns[reel].size(), 5u);
    for (std::size_t row = 0; row < 3; ++row) EXPECT_EQ(owed->columns[reel][row + 1], kPaying[reel][row]);
  }

  ASSERT_TRUE(r.runToRest());
  EXPECT_EQ(columns(r), owed->columns) << "every cell, hidden rows too, is the decided one";
  // Paid and struck off in one save.
  const platform::MemoryPreferenceStore after(store->flushedEntries());
  EXPECT_FALSE(after.hasKey("Rig_pendingSpin"));
  EXPECT_EQ(after.getInt("Rig_credits"), 99 + 5);
}

TEST(StoredOutcome, AnOwedSpinIsPlayedAgainWithoutABetAndPaidOnce) {
  TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
  auto store = std::make_shared<platform::MemoryPreferenceStore>();
  std::vector<std::vector<int>> owedColumns;
  {
    // The game stops after the bet and before the pay: the machine goes with its scene.
    Rig first(payingMachine(catalogue), servicesOn(store));
    first.slot.forceNextResult(kPaying);
    first.slot.spin(false);
    first.stage.runFor(0.5, rig::kDt);
    owedColumns = PendingSpin::fromText(store->getString("Rig_pendingSpin"))->columns;
  }
  auto restarted = std::make_shared<platform::MemoryPreferenceStore>(store->flushedEntries());
  Rig again(payingMachine(catalogue), servicesOn(restarted));
  rig::EventTape tape(again.slot);
  ASSERT_TRUE(again.slot.replaying() || again.slot.state() == SlotState::spinning) << "the owed spin starts by itself";
  EXPECT_EQ(again.credits.credits, 99) << "no second bet";
  ASSERT_TRUE(again.runToRest());
  EXPECT_EQ(columns(again), owedColumns) << "the player sees the grid again";
  EXPECT_EQ(again.credits.totalCredits(), 99 + 5);
  EXPECT_FALSE(again.slot.hasPendingSpin());
  const platform::MemoryPreferenceStore stored(restarted->flushedEntries());
  EXPECT_FALSE(stored.hasKey("Rig_pendingSpin"));
  EXPECT_EQ(stored.getInt("Rig_credits"), 104);

  // Made once more on that store, nothing is owed and nothing is paid.
  auto third = std::make_shared<platform::MemoryPreferenceStore>(restarted->flushedEntries());
  Rig later(payingMachine(catalogue), servicesOn(third));
  later.stage.runFor(3.0, rig::kDt);
  EXPECT_EQ(later.slot.state(), SlotState::ready);
  EXPECT_EQ(later.credits.totalCredits(), 104);
}

TEST(StoredOutcome, AnOwedSpinThatCannotBePlayedGivesItsBetBack) {
  struct Case {
    const char* name;
    std::string columns;
  };
  const std::vector<Case> cases{
      {"its result was never known", "[]"},
      {"it does not fit the machine", "[[0,0,0,0,0],[0,0,0,0,0]]"},
      {"it names a symbol the machine does not have", "[[0,0,9,0,0],[0,0,0,0,0],[0,0,0,0,0]]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
    auto store = std::make_shared<platform::MemoryPreferenceStore>(std::vector<std::pair<std::string, platform::PreferenceValue>>{
        {"Rig_credits", 80},
        {"Rig_pendingSpin", R"({"bet":20,"betPerLine":1,"linesPlayed":1,"free":false,"columns":)" + c.columns + "}"}});
    Rig r(payingMachine(catalogue), servicesOn(store));
    r.stage.runFor(3.0, rig::kDt);
    EXPECT_EQ(r.credits.credits, 100);
    EXPECT_FALSE(platform::MemoryPreferenceStore(store->flushedEntries()).hasKey("Rig_pendingSpin"));
  }
}

// The cells the reels show while they run come from their own generator: how long they run
// (the frame rate, a snap) never moves the stream the outcomes are drawn from.
TEST(StoredOutcome, OutcomesDependOnTheSeedAloneNotOnTheFrameRateOrASnap) {
  TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
  const auto play = [&](float dt, bool snap) {
    RNGManager::seedShared(77u);
    MachineDefinition m = payingMachine(catalogue);
    m.slot.activeRNG = pRNGs::RngMersenneTwister;  // the stream the seed sets
    m.credits.persistant = false;
    Rig r(m);
    std::vector<std::vector<std::vector<int>>> grids;
    for (int spin = 0; spin < 6; ++spin) {
      r.slot.spin(true);
      if (snap) {
        r.stage.frame(dt);
        r.slot.snap();
      }
      while (r.slot.state() == SlotState::spinning || r.slot.state() == SlotState::snapping || r.anyReelSpinning())
        r.stage.frame(dt);
      if (r.slot.state() == SlotState::playingwins) r.slot.setState(SlotState::ready);
      grids.push_back(columns(r));
    }
    return grids;
  };
  const auto reference = play(1.0f / 60.0f, false);
  EXPECT_EQ(play(1.0f / 30.0f, false), reference);
  EXPECT_EQ(play(1.0f / 144.0f, false), reference);
  EXPECT_EQ(play(1.0f / 60.0f, true), reference);
}

}  // namespace
}  // namespace slots
