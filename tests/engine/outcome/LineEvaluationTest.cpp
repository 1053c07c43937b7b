#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/outcome/SpinEvaluator.h"
#include "support/MachineOnStage.h"
#include "engine/machine/SlotErrors.h"
#include "platform/services/Log.h"

namespace slots {
namespace {

using testing::MachineOnStage;
using testing::plainMachine;
using testing::rowLine;

// Symbols of the line machines.
constexpr int A = 0, B = 1, C = 2, W = 3, X = 4;  // W is wild, X belongs to no set

SymbolSet normalSet(std::vector<int> symbols, bool allowWilds = true) {
  SymbolSet set;
  set.symbols = std::move(symbols);
  set.allowWilds = allowWilds;
  return set;
}

// Five reels of symbols A, B, C, W (wild) and X, one payline along the middle visible row.
MachineDefinition lineMachine(TemplateCatalogue& catalogue, std::vector<SymbolSet> sets,
                              std::vector<std::vector<int>> pays, int bet = 1) {
  MachineDefinition m = plainMachine(catalogue, 5, 5);
  m.slot.symbolInfo.resize(5);
  m.slot.symbolInfo[W].isWild = true;
  m.slot.symbolSets = std::move(sets);
  for (auto& p : pays) m.slot.setPays.push_back(SetPays{std::move(p), {}, {}, {}});
  for (std::size_t i = 0; i < m.slot.symbolSets.size(); ++i) m.slot.symbolSetNames.push_back("Set" + std::to_string(i));
  m.slot.lines = {rowLine(m, 1)};
  m.slot.betsPerLine = {BetOption{bet, true}};
  return m;
}

// The grid with the given symbols along the middle row and X elsewhere.
Slot::Result alongMiddle(const std::vector<int>& line) {
  Slot::Result grid;
  for (int s : line) grid.push_back({X, s, X});
  return grid;
}

TEST(LineEvaluation, ChoosesTheBestSetByTheRules) {
  struct Case {
    const char* name;
    std::vector<SymbolSet> sets;
    std::vector<std::vector<int>> pays;
    std::vector<int> line;
    int bet;
    int paid;  // 0: no win recorded
    int matches;
    int setIndex;
  };
  const std::vector<int> table{0, 0, 5, 20, 100};
  const std::vector<Case> cases{
      {"a wild on reel 0 starts the run", {normalSet({A})}, {table}, {W, A, A, X, X}, 1, 5, 3, 0},
      {"a run ends at the first mismatch", {normalSet({A})}, {{0, 2, 5, 20, 100}}, {A, A, X, A, A}, 1, 2, 2, 0},
      {"a wild ends the run of a set without wilds", {normalSet({C}, false)}, {table}, {C, W, C, C, C}, 1, 0, 0, 0},
      {"a wild listed in a set without wilds counts", {normalSet({C, W}, false)}, {table}, {C, W, C, X, X}, 1, 5, 3,
       0},
      {"an empty set matches nothing, not even wilds", {normalSet({})}, {{1, 1, 1, 1, 1}}, {W, W, W, W, W}, 1, 0, 0, 0},
      {"a zero entry records nothing", {normalSet({A})}, {{0, 0, 20, 30, 40}}, {A, A, X, X, X}, 1, 0, 0, 0},
      {"the pay is the entry times the bet per line", {normalSet({A})}, {{0, 0, 20, 30, 40}}, {A, A, A, X, X}, 2, 40,
       3, 0},
      // A runs 4 paying 10, B runs 3 paying 50: the outcome follows the order of the sets.
      {"a longer run first keeps a shorter, richer run out", {normalSet({A, B}), normalSet({B})},
       {{0, 0, 0, 10, 10}, {0, 0, 50, 50, 50}}, {B, B, B, A, X}, 1, 10, 4, 0},
      {"a shorter, richer run first is kept", {normalSet({B}), normalSet({A, B})},
       {{0, 0, 50, 50, 50}, {0, 0, 0, 10, 10}}, {B, B, B, A, X}, 1, 50, 3, 0},
      {"a run paying nothing does not raise the bar", {normalSet({A, B}), normalSet({B})},
       {{0, 0, 0, 0, 0}, {0, 0, 7, 7, 7}}, {B, B, B, A, X}, 1, 7, 3, 1},
      {"wilds only: the highest full-length pay, the earliest of equals",
       {normalSet({C}), normalSet({A}), normalSet({B})}, {{0, 0, 0, 0, 60}, {0, 0, 0, 0, 100}, {0, 0, 0, 0, 100}},
       {W, W, W, W, W}, 1, 100, 5, 1},
  };
  TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MachineOnStage m(lineMachine(catalogue, c.sets, c.pays, c.bet));
    ASSERT_TRUE(m.show(alongMiddle(c.line)));
    const auto& result = m.results();
    if (c.paid == 0) {
      EXPECT_TRUE(result.empty());
      EXPECT_EQ(m.slot->shownOutcome()->tableTotal, 0);
      continue;
    }
    ASSERT_EQ(result.size(), 1u);
    const SpinWin& win = result[0];
    EXPECT_EQ(win.paid, c.paid);
    EXPECT_EQ(win.matches, c.matches);
    EXPECT_EQ(win.setIndex, c.setIndex);
    EXPECT_EQ(win.lineNumber, 0);
    EXPECT_EQ(win.setType, SetsType::normal);
    std::vector<platform::GameObject*> matched;
    for (int k = 0; k < c.matches; ++k) matched.push_back(m.cell(k, 1));
    EXPECT_EQ(m.objectsOf(win), matched);
    EXPECT_EQ(m.slot->shownOutcome()->tableTotal, c.paid);
    EXPECT_EQ(m.slot->shownOutcome()->total, c.paid);
  }
}

// Three paylines: two along the top visible row, one along the middle.
MachineDefinition threeLineMachine(TemplateCatalogue& catalogue, int linesPlayed) {
  MachineDefinition m = lineMachine(catalogue, {normalSet({A}), normalSet({B})}, {{0, 0, 5, 20, 100}, {0, 0, 4, 15, 60}});
  m.slot.symbolSetNames = {"Ball", "Bat"};
  m.slot.lines = {rowLine(m, 0), rowLine(m, 0), rowLine(m, 1)};
  m.credits.linesPlayed = linesPlayed;
  return m;
}

// Readouts upper-case the set's name letter by letter, whatever its script.
TEST(LineEvaluation, TheReadoutUpperCasesANameBeyondAscii) {
  TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
  MachineDefinition definition = threeLineMachine(catalogue, 1);
  definition.slot.symbolSetNames[0] = "Café";
  MachineOnStage m(definition);
  ASSERT_TRUE(m.show({{A, B, X}, {A, B, X}, {A, B, X}, {X, X, X}, {X, X, X}}));
  ASSERT_EQ(m.results().size(), 1u);
  EXPECT_EQ(m.results()[0].readout, "3 CAFÉ ON LINE 1 PAYS 5");
}

TEST(LineEvaluation, EveryPlayedLineIsPaidOnItsOwnInLineOrder) {
  TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
  // Lines 0 and 1 cross the same cells; line 2 would win too but is not played.
  MachineOnStage m(threeLineMachine(catalogue, 2));
  ASSERT_TRUE(m.show({{A, B, X}, {A, B, X}, {A, B, X}, {A, B, X}, {X, X, X}}));
  const std::vector<SpinWin> result = m.results();
  ASSERT_EQ(result.size(), 2u);
  EXPECT_EQ(result[0].lineNumber, 0);
  EXPECT_EQ(result[1].lineNumber, 1);
  EXPECT_EQ(result[0].cells, result[1].cells);
  EXPECT_EQ(result[0].readout, "4 BALL ON LINE 1 PAYS 20");
  EXPECT_EQ(result[1].readout, "4 BALL ON LINE 2 PAYS 20");
  EXPECT_EQ(m.slot->shownOutcome()->tableTotal, 40);

  // The next evaluation starts afresh.
  ASSERT_TRUE(m.show({{X, X, X}, {X, X, X}, {X, X, X}, {X, X, X}, {X, X, X}}));
  EXPECT_TRUE(m.results().empty());
  EXPECT_EQ(m.slot->shownOutcome()->tableTotal, 0);
}

TEST(LineEvaluation, MoreLinesPlayedThanDefinedEvaluatesNothing) {
  TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
  MachineOnStage m(threeLineMachine(catalogue, 3));
  m.credits->linesPlayed = 4;
  platform::log::Capture log;
  ASSERT_TRUE(m.show({{A, A, X}, {A, A, X}, {A, A, X}, {X, X, X}, {X, X, X}}));
  EXPECT_TRUE(m.results().empty());
  EXPECT_EQ(testing::errorsIn(log), (std::vector<std::string>{std::string(SlotErrors::NO_LINES)}));
}

// The game's pricing: a win it prices pays that amount (its readout no longer says where it lay),
// the table total keeps the table pays, and the wins it leaves alone keep theirs. It is asked
// once per win, in the order found, as the outcome is worked out.
TEST(LineEvaluation, AWinPricedByTheGamePaysItsPriceAndTheRestKeepTheirTablePays) {
  struct Pricing final : OutcomeFeatures {
    mutable std::vector<int> asked;
    std::optional<std::int64_t> price(const SpinWin& win, const Wager&) const override {
      asked.push_back(win.lineNumber);
      if (win.lineNumber == 0) return 75;
      if (win.lineNumber == 2) return 1;
      return std::nullopt;
    }
    void award(const SpinWin& win, SpinOutcome& outcome) const override { outcome.freeSpins += win.matches; }
  } pricing;
  TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
  const MachineDefinition m = threeLineMachine(catalogue, 3);
  const SpinEvaluator evaluator(m.slot);
  // Lines 0 and 1: 3 Ball (5 each); line 2: 3 Bat (4).
  const SpinOutcome outcome = evaluator.evaluate(
      evaluator.columnsOf({{A, B, X}, {A, B, X}, {A, B, X}, {X, X, X}, {X, X, X}}), Wager{1, 3}, &pricing);
  EXPECT_EQ(pricing.asked, (std::vector<int>{0, 1, 2}));
  ASSERT_EQ(outcome.wins.size(), 3u);
  EXPECT_EQ(outcome.tableTotal, 5 + 5 + 4);
  EXPECT_EQ(outcome.total, 75 + 5 + 1);
  EXPECT_EQ(outcome.wins[0].tablePay, 5);
  EXPECT_EQ(outcome.wins[0].readout, "3 BALL PAYS 75");
  EXPECT_EQ(outcome.wins[1].readout, "3 BALL ON LINE 2 PAYS 5");
  EXPECT_EQ(outcome.wins[2].readout, "3 BAT PAYS 1");
  EXPECT_EQ(outcome.freeSpins, 9);
}

}  // namespace
}  // namespace slots
