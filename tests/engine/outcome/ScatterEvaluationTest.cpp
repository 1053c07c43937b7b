/*
 * Checks scatter sets, which pay by how many of their symbols lie anywhere in the window instead
 * of along a line. The shared machine has one line set and two scatter sets that overlap in S, so
 * a single grid can pay both. Each test shows a grid and reads the recorded wins, mostly through a
 * helper that drops the line wins. The later tests cover hidden rows, zero pays, a table that is
 * too short, and the number of lines played.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/MachineOnStage.h"
#include "engine/machine/SlotErrors.h"
#include "engine/machine/SlotSymbol.h"
#include "platform/services/Log.h"

namespace slots {
namespace {

using testing::errorsIn;
using testing::MachineOnStage;
using testing::plainMachine;
using testing::rowLine;

// A is a line symbol, S and T scatters, W wild, X plain.
constexpr int A = 0, S = 1, T = 2, W = 3, X = 4;

SymbolSet set(SetsType type, std::vector<int> symbols) {
  SymbolSet s;
  s.typeofSet = type;
  s.symbols = std::move(symbols);
  return s;
}

// Set 0 pays A along the top row; set 1 ("Stars") is scatter S, set 2 ("Any") is scatter S or T.
MachineDefinition scatterMachine(TemplateCatalogue& catalogue, std::vector<int> starsPays = {0, 0, 2, 10, 50, 100},
                                 std::vector<int> anyPays = {0, 0, 1, 3, 5, 7, 9, 11, 13}) {
  MachineDefinition m = plainMachine(catalogue, 5, 5);
  m.slot.symbolInfo.resize(5);
  m.slot.symbolInfo[W].isWild = true;
  // S belongs to both scatter sets and T only to the second, so the second set's count is at least
  // that of the first.
  m.slot.symbolSets = {set(SetsType::normal, {A}), set(SetsType::scatter, {S}), set(SetsType::scatter, {S, T})};
  // Scatter tables are read like line tables, with entry n - 1 for a count of n: three S pay 2
  // from the first scatter table and 1 from the second.
  m.slot.setPays = {SetPays{{0, 0, 5, 20, 100}, {}, {}, {}}, SetPays{std::move(starsPays), {}, {}, {}},
                    SetPays{std::move(anyPays), {}, {}, {}}};
  m.slot.symbolSetNames = {"Ball", "Stars", "Any"};
  m.slot.lines = {rowLine(m, 0)};
  return m;
}

struct Found {
  int setIndex;
  int matches;
  std::int64_t paid;
  bool operator==(const Found&) const = default;
};

// Keeps the order of the results, so comparing with a list also checks that the sets come by
// index.
std::vector<Found> scatterWins(const MachineOnStage& m) {
  std::vector<Found> found;
  for (const SpinWin& win : m.results()) {
    if (win.setType == SetsType::scatter) found.push_back({win.setIndex, win.matches, win.paid});
  }
  return found;
}

TEST(ScatterEvaluation, CountsTheSetsSymbolsAnywhereInTheWindow) {
  struct Case {
    const char* name;
    Slot::Result grid;
    std::vector<Found> wins;
  };
  // In the two-set case the window holds two S and two T. Stars counts 2, below the minimum of
  // three, and yields nothing; Any counts 4 and pays its fourth entry, 3. In the last case five S
  // pay 50, and the T makes six for Any, which pays 7.
  const std::vector<Case> cases{
      {"two are not enough", {{S, X, X}, {X, X, X}, {X, X, S}, {X, X, X}, {X, X, X}}, {}},
      {"three on one reel", {{X, X, X}, {S, S, S}, {X, X, X}, {X, X, X}, {X, X, X}}, {{1, 3, 2}, {2, 3, 1}}},
      {"three on three reels", {{S, X, X}, {X, X, X}, {X, S, X}, {X, X, X}, {X, X, S}}, {{1, 3, 2}, {2, 3, 1}}},
      {"a symbol of two sets counts for each", {{S, T, X}, {T, X, X}, {S, X, X}, {X, X, X}, {X, X, X}},
       {{2, 4, 3}}},
      {"wilds take no part", {{S, W, W}, {S, W, X}, {W, W, W}, {X, X, X}, {X, X, X}}, {}},
      {"every set reaching three is paid, by set index",
       {{S, S, X}, {S, S, T}, {S, X, X}, {X, X, X}, {X, X, X}},
       {{1, 5, 50}, {2, 6, 7}}},
  };
  TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MachineOnStage m(scatterMachine(catalogue));
    ASSERT_TRUE(m.show(c.grid));
    EXPECT_EQ(scatterWins(m), c.wins);
  }
}

TEST(ScatterEvaluation, RecordsTheCountedCellsReelByReelFromTheTop) {
  TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
  MachineDefinition definition = scatterMachine(catalogue);
  definition.slot.betsPerLine = {BetOption{3, true}};
  MachineOnStage m(definition);
  std::vector<SpinWin> announced;
  auto onWin = platform::connect(m.slot->signals().OnLineWinComputed, [&](const SpinWin& win) { announced.push_back(win); });
  ASSERT_TRUE(m.show({{X, X, S}, {S, X, S}, {X, X, X}, {X, X, X}, {X, X, X}}));
  ASSERT_EQ(m.results().size(), 2u);
  // The signal must have carried the same records, in the same order, as the stored results.
  EXPECT_EQ(announced, m.results());
  const SpinWin& stars = m.results()[0];
  EXPECT_EQ(stars.lineNumber, -1);
  EXPECT_EQ(stars.setName, "Stars");
  // Entry 2 for three stars, times the bet of 3 per line. Scatter wins scale with the line bet as
  // line wins do.
  EXPECT_EQ(stars.paid, 2 * 3);
  EXPECT_EQ(stars.readout, "3 STARS SCATTER PAYS 6");
  EXPECT_EQ(m.objectsOf(stars), (std::vector<platform::GameObject*>{m.cell(0, 2), m.cell(1, 0), m.cell(1, 2)}));
  // Any counts the same three S and pays its entry 1 times 3, which gives the second term.
  EXPECT_EQ(m.slot->shownOutcome()->tableTotal, 6 + 3);
}

// Only S is ever drawn, so the hidden rows fill with scatters that must not count.
TEST(ScatterEvaluation, IgnoresScattersInTheHiddenRows) {
  TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
  MachineDefinition definition = scatterMachine(catalogue);
  definition.slot.symbolFrequencies = {0, 1, 0, 0, 0};
  MachineOnStage m(definition);
  ASSERT_TRUE(m.show({{S, X, X}, {X, X, X}, {X, X, S}, {X, X, X}, {X, X, X}}));
  int hiddenScatters = 0;
  for (const auto& [key, reel] : m.slot->reels()) {
    // The first and last rows of each reel lie outside the window.
    for (std::size_t row : {std::size_t{0}, reel->symbols.size() - 1}) {
      hiddenScatters += reel->symbols[row]->getComponent<SlotSymbol>()->symbolIndex == S;
    }
  }
  // Five reels with two hidden rows each. Without this check the test could pass simply because no
  // scatter had been drawn there.
  ASSERT_EQ(hiddenScatters, 10);
  // The window shows only two S, one short of a win. Any hidden row that was counted would lift
  // the total to three or more.
  EXPECT_TRUE(scatterWins(m).empty());
}

TEST(ScatterEvaluation, ASetPayingNothingStillYieldsItsRecordAndEvent) {
  TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
  MachineDefinition definition = scatterMachine(catalogue, {0, 0, 0, 0, 0});
  // Drops the set Any, so that the zero-paying Stars is the only scatter set and exactly one event
  // is expected.
  definition.slot.symbolSets.pop_back();
  MachineOnStage m(definition);
  int events = 0;
  auto onWin = platform::connect(m.slot->signals().OnLineWinComputed, [&](const SpinWin&) { ++events; });
  ASSERT_TRUE(m.show({{S, X, X}, {S, X, X}, {S, X, X}, {X, X, X}, {X, X, X}}));
  EXPECT_EQ(events, 1);
  EXPECT_EQ(scatterWins(m), (std::vector<Found>{{1, 3, 0}}));
  EXPECT_EQ(m.results()[0].readout, "3 STARS SCATTER PAYS 0");
  EXPECT_EQ(m.slot->shownOutcome()->tableTotal, 0);
  EXPECT_EQ(m.slot->shownOutcome()->total, 0);
}

// More scatters than the table covers: the scatter evaluation ends there; line wins already
// found and the linked-symbol scan are unaffected.
TEST(ScatterEvaluation, ATableTooShortForTheCountEndsTheScatterEvaluation) {
  TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
  // The window below holds five S, but this table ends at a count of 4. Any would count 7 and has
  // an entry for it, yet it comes after Stars and is not evaluated any more.
  MachineDefinition definition = scatterMachine(catalogue, {0, 0, 2, 10});
  // A tall symbol (bottom, middle, top) for the linked scan.
  for (const char* name : {"tallBottom", "tallMid", "tallTop"}) {
    definition.slot.symbolPrefabs.push_back(catalogue.find(name));
    // Frequency 0 keeps the pieces out of random draws; they appear only where the grid places
    // them.
    definition.slot.symbolFrequencies.push_back(0);
  }
  definition.slot.symbolInfo.resize(8);
  // The new symbols take indices 5 to 7 after the five existing ones. Each links to the piece
  // above it, so the column 7, 6, 5 reads top, middle, bottom.
  definition.slot.symbolInfo[5] = {{}, true, 6, "Tall", true, LinkPosition::Bottom};
  definition.slot.symbolInfo[6] = {{}, true, 7, "Tall", true, LinkPosition::Mid};
  definition.slot.symbolInfo[7] = {{}, true, 0, "Tall", true, LinkPosition::Top};
  MachineOnStage m(definition);
  std::vector<int> linked;
  auto onLinked =
      platform::connect(m.slot->signals().OnLinkedSymbolLanded, [&](int reel, const std::string&) { linked.push_back(reel); });
  platform::log::Capture log;
  ASSERT_TRUE(m.show({{A, S, S}, {A, S, S}, {A, S, T}, {X, T, X}, {7, 6, 5}}));
  // The one record left is the line win of three A along the top row, found before the scatters
  // were counted.
  ASSERT_EQ(m.results().size(), 1u);
  EXPECT_EQ(m.results()[0].lineNumber, 0);
  EXPECT_EQ(errorsIn(log), (std::vector<std::string>{std::string(SlotErrors::CLAMP_SCATTER)}));
  EXPECT_EQ(linked, (std::vector<int>{4}));
}

TEST(ScatterEvaluation, RunsWithNoLinePlayedButNotWithTooManyLines) {
  TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
  MachineOnStage m(scatterMachine(catalogue));
  const Slot::Result grid{{A, S, X}, {A, S, X}, {A, S, X}, {X, X, X}, {X, X, X}};
  m.credits->linesPlayed = 0;
  ASSERT_TRUE(m.show(grid));
  EXPECT_EQ(scatterWins(m), (std::vector<Found>{{1, 3, 2}, {2, 3, 1}}));
  // Two records in total means that the three A on the top row were not paid, since no line is
  // played.
  EXPECT_EQ(m.results().size(), 2u);

  // The machine defines one line, so playing two stops the whole evaluation, scatters included,
  // though the grid is unchanged.
  m.credits->linesPlayed = 2;
  ASSERT_TRUE(m.show(grid));
  EXPECT_TRUE(m.results().empty());
}

}  // namespace
}  // namespace slots
