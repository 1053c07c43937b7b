// The help tells the player the return the machine file states (its "Return" figures). These
// tests hold the figures of the game's machine against the calculation from the same file's
// reels, pays and features, so that a changed machine cannot go on telling an old figure.
#include <gtest/gtest.h>

#include <string>

#include "engine/machinefile/MachineFile.h"
#include "engine/simulation/ExactReturn.h"
#include "engine/simulation/FastSimulator.h"
#include "engine/simulation/ReelColumnModel.h"
#include "engine/simulation/SimulationTables.h"
#include "engine/simulation/WholeGameReturn.h"

namespace slots {
namespace {

// Stated to two decimals: the calculation rounds to them.
constexpr double kRounding = 0.005 + 1e-9;

class StatedReturn : public ::testing::Test {
 protected:
  StatedReturn() : loaded(loadMachineFile(std::string(VELMORA_SOURCE_DIR) + "/assets/machines/tamberlyn.json", catalogue)) {
    settings.rules = SimulationRules::game;
    if (!loaded) return;
    settings.features = loaded.machine->features;
    settings.linesPlayed = static_cast<int>(loaded.machine->slot.lines.size());
  }

  const MachineDefinition& machine() const { return *loaded.machine; }
  const ReturnFigures& stated() const { return *loaded.machine->returnFigures; }

  int symbolNamed(const std::string& name) const {
    const auto& prefabs = machine().slot.symbolPrefabs;
    for (std::size_t i = 0; i < prefabs.size(); ++i) {
      if (prefabs[i] && prefabs[i]->name == name) return static_cast<int>(i);
    }
    return -1;
  }

  TemplateCatalogue catalogue{TemplateCatalogue::Mode::Placeholders};
  MachineLoadResult loaded;
  SimulationSettings settings;
};

TEST_F(StatedReturn, TheWholeGameAndItsPartsAreWhatTheCalculationWorksOut) {
  ASSERT_TRUE(loaded) << loaded.errors.front();
  ASSERT_TRUE(machine().returnFigures) << "the machine file states no return";
  // At the smallest and the largest bet: the game returns the same at every bet.
  for (const int betIndex : {0, static_cast<int>(machine().slot.betsPerLine.size()) - 1}) {
    SCOPED_TRACE("bet index " + std::to_string(betIndex));
    settings.betIndex = betIndex;
    const WholeGameReturn whole = wholeGameOf(ExactReturn::calculate(machine().slot, settings));
    ASSERT_TRUE(whole.problem.empty()) << whole.problem;
    EXPECT_NEAR(stated().wholeGame, whole.total, kRounding);
    EXPECT_NEAR(stated().baseGame, whole.baseGame, kRounding);
    EXPECT_NEAR(stated().freeSpins, whole.freeSpins, kRounding);
    EXPECT_NEAR(stated().bonusGame, whole.bonusGame, kRounding);
    EXPECT_NEAR(stated().jackpots, whole.jackpots + whole.meters, kRounding);
  }
  EXPECT_NEAR(stated().wholeGame, stated().baseGame + stated().freeSpins + stated().bonusGame + stated().jackpots, 0.011)
      << "the parts add up to the whole";
}

TEST_F(StatedReturn, TheHitFrequencyIsTheSimulatedOne) {
  ASSERT_TRUE(loaded && machine().returnFigures);
  settings.spins = 4'000'000;
  settings.seed = 20270103;
  const double simulated = 100.0 * FastSimulator::run(machine().slot, settings).hitFrequency();
  // Stated to one decimal; four million spins know it to 0.07 points (three standard errors).
  EXPECT_NEAR(stated().hitFrequency, simulated, 0.05 + 0.07);
}

TEST_F(StatedReturn, TheKeptCellsChancesAreEveryReelsOwn) {
  ASSERT_TRUE(loaded && machine().returnFigures);
  const ReturnFigures::KeptCells& kept = stated().keptCells;
  const int symbol = symbolNamed(kept.symbol);
  ASSERT_GE(symbol, 0) << "no symbol " << kept.symbol;
  const SimulationTables tables(machine().slot, settings);
  ReelColumnModel model(tables);
  ASSERT_TRUE(model.special(symbol)) << kept.symbol << " is under no limit: what a reel showed changes nothing";
  for (int reel = 0; reel < machine().slot.numberOfReels; ++reel) {
    SCOPED_TRACE("reel " + std::to_string(reel + 1));
    const ReelColumnModel::Recurrence r = model.recurrence(reel, symbol);
    // Stated to one decimal.
    EXPECT_NEAR(kept.afterShown, 100.0 * r.afterShown, 0.05 + 1e-9);
    EXPECT_NEAR(kept.afterNotShown, 100.0 * r.afterNotShown(), 0.05 + 1e-9);
  }
}

}  // namespace
}  // namespace slots
