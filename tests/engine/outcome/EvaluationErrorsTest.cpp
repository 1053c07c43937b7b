/*
 * Breaks a small working machine in one way at a time, shows a fixed grid on it and checks both
 * the logged errors and the wins that survive. The base machine pays 100 on each of two identical
 * lines, so a missing or changed payment shows which part was skipped. Logs are captured around
 * the evaluation, after the machine has been built, so errors from its set-up do not enter the
 * counts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "support/MachineOnStage.h"
#include "engine/machine/SlotErrors.h"
#include "platform/services/Log.h"

namespace slots {
namespace {

using testing::errorsIn;
using testing::MachineOnStage;
using testing::plainMachine;
using testing::rowLine;

constexpr int A = 0, X = 1;

// Five reels; set 0 "Ball" pays A, two lines along the top visible row.
MachineDefinition ballMachine(TemplateCatalogue& catalogue) {
  MachineDefinition m = plainMachine(catalogue, 5, 2);
  SymbolSet ball;
  ball.symbols = {A};
  m.slot.symbolSets = {ball};
  // Entry n - 1 is the pay for a run of n: three in a row pay 5, five pay 100.
  m.slot.setPays = {SetPays{{0, 0, 5, 20, 100}, {}, {}, {}}};
  m.slot.symbolSetNames = {"Ball"};
  // Both lines cross the same cells, so a fault in one line leaves the other paying, and a fault
  // in a set is met twice in one evaluation.
  m.slot.lines = {rowLine(m, 0), rowLine(m, 0)};
  m.credits.linesPlayed = 2;
  return m;
}

// One inner list per reel, top to bottom. A fills the top row, which makes a run of 5 on both
// lines.
const Slot::Result kBallsOnTop{{A, X, X}, {A, X, X}, {A, X, X}, {A, X, X}, {A, X, X}};

std::size_t countOf(const std::vector<std::string>& lines, std::string_view text) {
  return static_cast<std::size_t>(std::count(lines.begin(), lines.end(), text));
}

TEST(EvaluationErrors, NoSymbolSetsIsReportedByEachEvaluation) {
  TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
  MachineDefinition definition = ballMachine(catalogue);
  definition.slot.symbolSets.clear();
  MachineOnStage m(definition);
  platform::log::Capture log;
  ASSERT_TRUE(m.show(kBallsOnTop));
  EXPECT_TRUE(m.results().empty());
  // Once per played line, once by the scatter evaluation and once by the linked scan.
  EXPECT_EQ(countOf(errorsIn(log), SlotErrors::NO_SYMBOLSETS), 4u);
}

// A broken configuration is reported once per evaluation, and only what it breaks is skipped.
TEST(EvaluationErrors, BrokenConfigurationsAreReportedAndSkipped) {
  struct Case {
    const char* name;
    std::function<void(MachineDefinition&)> breakIt;
    std::string message;   // reported once in each evaluation
    std::vector<int> paid;  // the pays recorded, in order
  };
  SymbolSet alsoBall;
  alsoBall.symbols = {A};
  const std::vector<Case> cases{
      {"a line below the reel",
       [](MachineDefinition& m) { m.slot.lines[1].positions[2] = 5; },
       "ERROR: Payline 2 crosses row 5 of reel 3, which that reel does not have; the line is not paid.",
       {100}},
      {"a line above the reel",
       [](MachineDefinition& m) { m.slot.lines[0].positions[0] = -1; },
       "ERROR: Payline 1 crosses row -1 of reel 1, which that reel does not have; the line is not paid.",
       {100}},
      {"a line longer than the machine",
       [](MachineDefinition& m) { m.slot.lines[0].positions.push_back(1); },
       "ERROR: Payline 1 crosses row 1 of reel 6, which that reel does not have; the line is not paid.",
       {100}},
      {"a pay table shorter than a run, met on both lines",
       [&](MachineDefinition& m) {
         // Three entries cover runs up to 3, so the run of 5 finds no pay in set 0. The second set
         // matches the same cells and pays its fifth entry, 3, on each line. The error is still
         // expected once, although both lines meet it.
         m.slot.setPays[0].pays = {0, 0, 5};
         m.slot.symbolSets.push_back(alsoBall);
         m.slot.setPays.push_back(SetPays{{0, 0, 1, 2, 3}, {}, {}, {}});
         m.slot.symbolSetNames.push_back("Also Ball");
       },
       "ERROR: The pay table of symbol set 0 has 3 entries, too few for a run of 5 on a payline; such runs of that "
       "set are not paid.",
       {3, 3}},
      {"fewer pay tables than sets",
       [&](MachineDefinition& m) {
         // Inserting in front moves Ball to index 1 while setPays keeps its single table. That
         // table now belongs to set 0, which pays 100 on both lines, and set 1 is the one left
         // without.
         m.slot.symbolSets.insert(m.slot.symbolSets.begin(), alsoBall);
         // The names shift along with the sets, so that no set lacks a name and the pay table is
         // the only thing amiss.
         m.slot.symbolSetNames.insert(m.slot.symbolSetNames.begin(), "Also Ball");
       },
       "ERROR: Symbol set 1 has no pay table in setPays, so it pays nothing.",
       {100, 100}},
      {"a set without a name",
       [](MachineDefinition& m) { m.slot.symbolSetNames.clear(); },
       "ERROR: Symbol set 0 has no entry in symbolSetNames, so its wins are recorded without a name.",
       {100, 100}},
  };
  TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MachineDefinition definition = ballMachine(catalogue);
    c.breakIt(definition);
    MachineOnStage m(definition);
    // The second pass has a fresh log and must report the error again: the once-only rule holds
    // within one evaluation, not for the machine's lifetime.
    for (int evaluation = 1; evaluation <= 2; ++evaluation) {
      platform::log::Capture log;
      ASSERT_TRUE(m.show(kBallsOnTop));
      const auto errors = errorsIn(log);
      EXPECT_EQ(countOf(errors, c.message), 1u) << ::testing::PrintToString(errors);
      std::vector<int> paid;
      for (const auto& win : m.results()) paid.push_back(static_cast<int>(win.paid));
      EXPECT_EQ(paid, c.paid);
    }
  }
}

TEST(EvaluationErrors, AWinOfAnUnnamedSetReadsWithoutAName) {
  TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
  MachineDefinition definition = ballMachine(catalogue);
  definition.slot.symbolSetNames.clear();
  MachineOnStage m(definition);
  ASSERT_TRUE(m.show(kBallsOnTop));
  ASSERT_FALSE(m.results().empty());
  EXPECT_EQ(m.results()[0].setName, "");
  // The empty name leaves its place in the text, hence the two spaces after the 5.
  EXPECT_EQ(m.results()[0].readout, "5  ON LINE 1 PAYS 100");
}

}  // namespace
}  // namespace slots
