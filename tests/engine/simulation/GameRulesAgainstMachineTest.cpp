// Under the game's rules the simulator's return and scatter triggers agree with what the real
// machine shows: the machine, built from the same file, spins on the headless stage (reels
// filling from the top and keeping their columns from spin to spin, linked bottoms forcing their
// tops, the win evaluator paying lines and scatters) with its motion made as short as it goes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/machinefile/MachineBuilder.h"
#include "engine/random/RNGManager.h"
#include "engine/machine/Slot.h"
#include "engine/machine/SlotSymbol.h"
#include "engine/simulation/FastSimulator.h"
#include "engine/reels/SlotReel.h"
#include "platform/GameObject.h"
#include "platform/Stage.h"
#include "tests/engine/simulation/SimulatorMachines.h"

namespace slots {
namespace {

struct Played {
  double spins = 0, won = 0, wonSquared = 0, bet = 0;
  double triggers = 0;  // spins showing 3 or more cells of the first scatter set

  double triggerPercent() const { return 100.0 * triggers / spins; }

  double returnPercent() const { return 100.0 * won / bet; }
  // Standard error of the return, in percent.
  double error() const {
    const double mean = won / spins;
    const double variance = (wonSquared - spins * mean * mean) / (spins - 1);
    return 100.0 * std::sqrt(variance / spins) / (bet / spins);
  }
};

Played playMachine(MachineDefinition definition, int spins) {
  // A reel's spin lasts spinTime + spinTimeIncPerReel x reel - 1 seconds: a few short steps here.
  definition.slot.spinTime = 1.02f;
  definition.slot.spinTimeIncPerReel = 0.0f;
  definition.slot.spinningSpeed = 0.004f;
  definition.slot.easeOutTime = 0.001f;
  definition.credits.persistant = false;
  definition.credits.credits = 1000000000;
  definition.credits.linesPlayed = static_cast<int>(definition.slot.lines.size());
  RNGManager::seedShared(780);

  platform::Stage stage;
  platform::Scene& scene = stage.openEmptyScene("Game");
  Slot& slot = *buildMachine(scene, definition).getComponent<Slot>();
  const SymbolSet& scatters = *std::find_if(definition.slot.symbolSets.begin(), definition.slot.symbolSets.end(),
                                              [](const SymbolSet& s) { return s.typeofSet == SetsType::scatter; });
  auto shown = [&] {
    int cells = 0;
    for (const auto& [key, reel] : slot.reels()) {
      for (int row = slot.definition().reelIndent; row < slot.definition().reelHeight - slot.definition().reelIndent; ++row) {
        const int symbol = reel->symbols[row]->getComponent<SlotSymbol>()->symbolIndex;
        cells += static_cast<int>(std::count(scatters.symbols.begin(), scatters.symbols.end(), symbol));
      }
    }
    return cells;
  };
  Played played;
  bool done = false;
  auto connection = platform::connect(slot.signals().OnSpinDone, [&](std::int64_t won, std::int64_t bet) {
    played.spins += 1;
    played.triggers += shown() >= 3;
    played.won += won;
    played.wonSquared += static_cast<double>(won) * won;
    played.bet += bet;
    done = true;
  });
  stage.frame(0.05f);
  for (int spin = 0; spin < spins; ++spin) {
    done = false;
    slot.spin(false);
    for (int frame = 0; frame < 200 && !done; ++frame) stage.frame(0.05f);
    if (!done) break;
  }
  return played;
}

// The share of simulated spins that record 3 or more cells of a scatter set, in percent.
double triggerPercent(const SimulationResult& r, const std::string& set, std::int64_t spins) {
  std::int64_t triggers = 0;
  for (const auto& [key, row] : r.resultCounts) {
    if (row.name == set && row.matches >= 3) triggers += row.occurenceCount;
  }
  return 100.0 * static_cast<double>(triggers) / static_cast<double>(spins);
}

// The scatter symbol (Star) limited to 2 a reel and 3 in all, and drawn often enough that both
// limits bind: a reel's new cell sees the cells still on it and on the other reels, left from the
// spin before. Columns drawn afresh each spin show 3 Stars half as often again and pay some 11
// points less.
void limitStars(MachineDefinition& d) {
  d.slot.symbolFrequencies[4] = 6;
  d.slot.symbolInfo[4].clampPerReel = 2;
  d.slot.symbolInfo[4].clampTotal = 3;
}

TEST(GameRules, SimulatedReturnAndTriggersAgreeWithTheRealMachine) {
  struct Case {
    const char* what;
    std::function<void(MachineDefinition&)> change;
  };
  for (const Case& k : {Case{"no limits", [](MachineDefinition&) {}},
                        Case{"scatters limited per reel and in all", limitStars}}) {
    SCOPED_TRACE(k.what);
    TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
    MachineDefinition definition = simtest::machineFile("sim-plain.json", catalogue);
    k.change(definition);
    const int spins = 60000;
    const Played real = playMachine(definition, spins);
    ASSERT_EQ(real.spins, spins) << "the machine stopped spinning";
    EXPECT_EQ(real.bet, spins * 4.0);

    SimulationSettings settings;
    settings.rules = SimulationRules::game;
    settings.spins = 2000000;
    settings.linesPlayed = 4;
    settings.seed = 3;
    settings.threads = 4;
    const SimulationResult simulated = FastSimulator::run(definition.slot, settings);
    const auto [low, high] = simulated.returnCI95();
    const double simulatedError = (high - low) / 2 / 1.96;
    // The two 95% intervals overlap. The reference rules pay some 11 points more on the plain
    // machine, far outside them.
    EXPECT_LT(std::abs(real.returnPercent() - simulated.returnPercent()), 1.96 * (real.error() + simulatedError))
        << "machine " << real.returnPercent() << "% +- " << real.error() << ", simulated "
        << simulated.returnPercent() << "% +- " << simulatedError;

    // A frequency's standard error, in percent, over n spins.
    auto error = [](double percent, double n) { return std::sqrt(percent * (100.0 - percent) / n); };
    const double simulatedTriggers = triggerPercent(simulated, "Star", settings.spins);
    EXPECT_GT(real.triggers, 100) << "too few triggers to compare";
    EXPECT_LT(std::abs(real.triggerPercent() - simulatedTriggers),
              1.96 * (error(real.triggerPercent(), real.spins) + error(simulatedTriggers, settings.spins)))
        << "machine " << real.triggerPercent() << "% of spins show 3 or more Stars, simulated "
        << simulatedTriggers << "%";
  }
}

}  // namespace
}  // namespace slots
