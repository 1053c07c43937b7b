// Under the game's rules the simulator's return agrees with what the real machine pays: the
// machine, built from the same file, spins on the headless stage (reels filling from the top,
// linked bottoms forcing their tops, the win evaluator paying lines and scatters) with its
// motion made as short as it goes.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/MachineBuilder.h"
#include "engine/RNGManager.h"
#include "engine/Slot.h"
#include "engine/compute/FastSimulator.h"
#include "platform/GameObject.h"
#include "platform/Stage.h"
#include "tests/engine/compute/SimulatorMachines.h"

namespace slots {
namespace {

struct Played {
  double spins = 0, won = 0, wonSquared = 0, bet = 0;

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
  Played played;
  bool done = false;
  auto connection = platform::connect(Slot::OnSpinDone, [&](int won, int bet) {
    played.spins += 1;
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

TEST(GameRules, SimulatedReturnAgreesWithTheRealMachine) {
  TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
  const MachineDefinition definition = simtest::machineFile("sim-plain.json", catalogue);
  const Played real = playMachine(definition, 60000);
  ASSERT_EQ(real.spins, 60000) << "the machine stopped spinning";
  EXPECT_EQ(real.bet, 60000.0 * 4);

  SimulationSettings settings;
  settings.rules = SimulationRules::game;
  settings.spins = 2000000;
  settings.linesPlayed = 4;
  settings.seed = 3;
  settings.threads = 4;
  const SimulationResult simulated = FastSimulator::run(definition.slot, settings);
  const auto [low, high] = simulated.returnCI95();
  const double simulatedError = (high - low) / 2 / 1.96;
  // The two 95% intervals overlap. The reference rules pay some 11 points more on this machine,
  // far outside them.
  EXPECT_LT(std::abs(real.returnPercent() - simulated.returnPercent()), 1.96 * (real.error() + simulatedError))
      << "machine " << real.returnPercent() << "% +- " << real.error() << ", simulated " << simulated.returnPercent()
      << "% +- " << simulatedError;
}

}  // namespace
}  // namespace slots
