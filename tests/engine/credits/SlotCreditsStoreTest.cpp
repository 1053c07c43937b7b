// What credits and betting keep in the device's preference store, and how it comes back.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "support/SpinRig.h"
#include "platform/services/Log.h"
#include "platform/services/MemoryPreferenceStore.h"

namespace slots {
namespace {

using rig::Rig;
using rig::simpleMachine;
using Entries = std::vector<std::pair<std::string, platform::PreferenceValue>>;

// Credits and bet settings are followed through an in-memory preference store that a test can fill
// beforehand and inspect afterwards. Building a Rig reads the store, so the entries must be in the
// services handed to its constructor. Changes made through the slot or credits write back under
// keys that start with the machine's name. A crash is played out by copying the flushed entries of
// one rig and building a second rig from them.
platform::Services servicesWith(Entries stored) {
  platform::Services services = platform::Services::forTests();
  services.prefs = std::make_shared<platform::MemoryPreferenceStore>(std::move(stored));
  return services;
}

// The cast is unchecked, so the rig's services must hold a MemoryPreferenceStore. The reference is
// good only as long as the rig's store lives.
platform::MemoryPreferenceStore& prefsOf(Rig& r) {
  return static_cast<platform::MemoryPreferenceStore&>(*r.stage.services().prefs);
}

// "Sunport": three bets (1, 2, 5; the 5 not allowed), 20 lines, 100 credits, stored values read.
MachineDefinition sunport(TemplateCatalogue& catalogue) {
  MachineDefinition m = simpleMachine(catalogue, 3, 3);
  // The name is the prefix of each stored key, as in "Sunport_credits"; entries under another
  // prefix would not be found.
  m.name = "Sunport";
  m.slot.betsPerLine = {BetOption{1, true}, BetOption{2, true}, BetOption{5, false}};
  // Twenty copies of one line are enough, because these tests depend on the number of lines and
  // not on their shape.
  m.slot.lines.assign(20, Payline{{2, 2, 2}});
  m.credits.persistant = true;
  m.credits.credits = 100;
  return m;
}

TEST(SlotCreditsStore, SaveWritesEveryKeyAndFlushes) {
  TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
  Rig rig(sunport(catalogue));
  // Moves from index 0 to 1, a bet of 2, and the next call goes from 1 line to 2. No bet is
  // placed, so the credits stay at 100.
  rig.slot.incBetPerLine();
  rig.slot.incLinesPlayed();
  // Compared as a vector, so the order counts too: the entries come back sorted by key. The
  // allowed flags are stored as 1 or 0, one key for each bet.
  const Entries expected{
      {"Sunport_betPerLine", 2},      {"Sunport_betPerLineIndex", 1}, {"Sunport_betsPerLine0", 1},
      {"Sunport_betsPerLine1", 1},    {"Sunport_betsPerLine2", 0},    {"Sunport_credits", 100},
      {"Sunport_linesPlayed", 2},
  };
  EXPECT_EQ(prefsOf(rig).entries(), expected);
  EXPECT_EQ(prefsOf(rig).flushedEntries(), expected) << "durable at once";
}

// The win being counted off is stored with the balance, so a crash during the count-off (or
// any time after the bet) loses nothing.
TEST(SlotCreditsStore, BalanceSurvivesACrashDuringTheCountOff) {
  TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
  // Declared outside the block so that the copy outlives the first rig and its store.
  Entries durable;
  {
    Rig rig(sunport(catalogue));
    ASSERT_TRUE(rig.credits.placeBet());
    // The bet itself must be flushed at once, before any win is known.
    EXPECT_EQ(prefsOf(rig).flushedEntries(), prefsOf(rig).entries());
    rig.slot.awardWin(50);
    // One second is too short to count off 50, which the next check confirms; otherwise the test
    // would not reach the case it is about.
    rig.stage.runFor(1.0, rig::kDt);
    ASSERT_GT(rig.countUp().queue(), 0) << "still counting";
    durable = prefsOf(rig).flushedEntries();  // the stage goes down without another save
  }
  Rig after(sunport(catalogue), servicesWith(durable));
  // 100 less the bet of 1 (one line at 1) plus the full win of 50, although the count had not
  // finished.
  EXPECT_EQ(after.credits.credits, 149);
  // The win is already in the balance, so a count left in the queue would pay it twice.
  EXPECT_EQ(after.countUp().queue(), 0);
}

TEST(SlotCreditsStore, RestoresStoredValuesAndRepairsImpossibleOnes) {
  struct Case {
    const char* name;
    Entries stored;
    int credits, betIndex, bet, lines;
    std::vector<bool> allowed;
  };
  // The bet follows from the stored index, never from the stored bet: index 2 gives 5 although 99
  // was stored. Only a stored 1 allows a bet, so a 2 turns it off. Lines are held between 1 and
  // 20, and a negative balance becomes 0. An index outside the bets, 7 or -1, falls back to the
  // default index 1, a bet of 2.
  const std::vector<Case> cases{
      {"nothing stored: the configured values", {}, 100, 0, 1, 1, {true, true, false}},
      {"stored values",
       {{"Sunport_credits", 640}, {"Sunport_betPerLineIndex", 2}, {"Sunport_betPerLine", 99}, {"Sunport_linesPlayed", 7},
        {"Sunport_betsPerLine0", 0}, {"Sunport_betsPerLine1", 1}, {"Sunport_betsPerLine2", 1}},
       640, 2, 5, 7, {false, true, true}},
      {"a stored 1 alone allows a bet", {{"Sunport_betsPerLine1", 2}, {"Sunport_betsPerLine2", 1}}, 100, 0, 1, 1,
       {true, false, true}},
      {"more lines than the machine has", {{"Sunport_linesPlayed", 30}}, 100, 0, 1, 20, {true, true, false}},
      // Fewer than one line would make the bet 0 or negative: a spin would pay for playing.
      {"no lines", {{"Sunport_linesPlayed", 0}}, 100, 0, 1, 1, {true, true, false}},
      {"negative lines", {{"Sunport_linesPlayed", -20}}, 100, 0, 1, 1, {true, true, false}},
      {"a bet index past the bets", {{"Sunport_betPerLineIndex", 7}}, 100, 1, 2, 1, {true, true, false}},
      {"a negative bet index", {{"Sunport_betPerLineIndex", -1}}, 100, 1, 2, 1, {true, true, false}},
      {"a negative balance", {{"Sunport_credits", -40}}, 0, 0, 1, 1, {true, true, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
    MachineDefinition m = sunport(catalogue);
    // A missing index does not use this default: with nothing stored the bet stays at index 0.
    m.credits.betPerLineDefaultIndex = 1;  // where a bad stored index falls back to
    Rig rig(m, servicesWith(c.stored));
    EXPECT_EQ(rig.credits.credits, c.credits);
    EXPECT_EQ(rig.credits.betPerLineIndex, c.betIndex);
    EXPECT_EQ(rig.credits.betPerLine, c.bet);
    EXPECT_EQ(rig.credits.linesPlayed, c.lines);
    for (std::size_t i = 0; i < c.allowed.size(); ++i) EXPECT_EQ(rig.credits.betAllowed(i), c.allowed[i]) << i;
  }
}

TEST(SlotCreditsStore, WithoutPersistenceTheDefaultBetIsTakenIfItExists) {
  // With three bets, 2 is the last valid index and 3 is just past the end.
  for (int index : {2, 3}) {
    SCOPED_TRACE(index);
    TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
    MachineDefinition m = sunport(catalogue);
    m.credits.persistant = false;
    m.credits.betPerLineDefaultIndex = index;
    // Has to exist before the rig, because the message is logged while the rig is being built.
    platform::log::Capture log;
    Rig rig(m, servicesWith({{"Sunport_credits", 5}}));
    EXPECT_EQ(rig.credits.credits, 100) << "nothing is read back";
    const bool valid = index < 3;
    // Index 2 is taken even though its bet of 5 is marked as not allowed. Index 3 falls back to
    // the first bet, 1, and logs the message.
    EXPECT_EQ(rig.credits.betPerLineIndex, valid ? 2 : 0);
    EXPECT_EQ(rig.credits.betPerLine, valid ? 5 : 1);
    EXPECT_EQ(log.contains("Your machine default bet per line index is greater than the actual bets per line"), !valid);
  }
}

}  // namespace
}  // namespace slots
