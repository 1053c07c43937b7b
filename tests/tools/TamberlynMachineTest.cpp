// The game's machine file, assets/machines/tamberlyn.json, against the figures it was tuned to:
// its base game (line and scatter pays under the running game's rules) returns 85% to 90% and
// hits on at least a quarter of the spins, and no scatter set can show more symbols than its pay
// table covers (the evaluation would stop there and skip the sets after it).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/machinefile/MachineFile.h"
#include "engine/machinefile/TemplateCatalogue.h"
#include "engine/simulation/ExactReturn.h"
#include "engine/simulation/FastSimulator.h"

namespace slots {
// gtest finds a printer for a parameter beside its type.
void PrintTo(SimulationRules rules, std::ostream* os) { *os << rulesName(rules); }
}  // namespace slots

namespace {

slots::MachineDefinition tamberlyn(slots::TemplateCatalogue& catalogue) {
  const std::string file = std::string(VELMORA_SOURCE_DIR) + "/assets/machines/tamberlyn.json";
  slots::MachineLoadResult loaded = slots::loadMachineFile(file, catalogue);
  if (!loaded) {
    ADD_FAILURE() << file << " does not load: " << (loaded.errors.empty() ? "" : loaded.errors.front());
    return {};
  }
  return *loaded.machine;
}

TEST(TamberlynMachine, BaseGameReturnsEightyFiveToNinetyPercent) {
  slots::TemplateCatalogue catalogue(slots::TemplateCatalogue::Mode::Placeholders);
  const slots::MachineDefinition machine = tamberlyn(catalogue);
  ASSERT_FALSE(machine.slot.lines.empty());

  slots::SimulationSettings settings;
  settings.rules = slots::SimulationRules::game;
  // The spread of a spin's pay is about 2.9 total bets, so four million spins put the 95%
  // interval within 0.3 points; the seed makes the figure the same on every run.
  settings.spins = 4'000'000;
  settings.linesPlayed = static_cast<int>(machine.slot.lines.size());
  settings.seed = 20260601;
  settings.threads = 4;
  const slots::SimulationResult result = slots::FastSimulator::run(machine.slot, settings);

  const auto [low, high] = result.returnCI95();
  EXPECT_LE((high - low) / 2.0, 0.5) << "too few spins to tell the return within half a point";
  EXPECT_GE(result.returnPercent(), 85.0);
  EXPECT_LE(result.returnPercent(), 90.0);
  EXPECT_GE(result.hitFrequency(), 0.25);
  EXPECT_EQ(result.scatterStops, 0) << "a scatter count ran past its pay table";
}

// The machine's return by calculation agrees with a simulated run under both rule sets (within
// the run's interval, widened by how far the calculation may be off where it bounds itself).
class TamberlynExact : public ::testing::TestWithParam<slots::SimulationRules> {};

TEST_P(TamberlynExact, AgreesWithTheSimulator) {
  slots::TemplateCatalogue catalogue(slots::TemplateCatalogue::Mode::Placeholders);
  const slots::MachineDefinition machine = tamberlyn(catalogue);
  ASSERT_FALSE(machine.slot.lines.empty());
  slots::SimulationSettings settings;
  settings.rules = GetParam();
  settings.spins = 4'000'000;
  settings.linesPlayed = static_cast<int>(machine.slot.lines.size());
  settings.seed = 20261225;
  settings.threads = 4;
  const slots::ExactResult exact = slots::ExactReturn::calculate(machine.slot, settings);
  const auto [low, high] = slots::FastSimulator::run(machine.slot, settings).returnCI95();
  EXPECT_GE(exact.returnPercent + exact.maxError, low);
  EXPECT_LE(exact.returnPercent - exact.maxError, high);
  EXPECT_LT(exact.maxError, 1.0) << "a bound too loose to say anything";
  double triggers = 0.0;
  for (const auto& counts : exact.scatterCounts) {
    for (std::size_t n = 3; n < counts.probability.size(); ++n) triggers += counts.probability[n];
  }
  EXPECT_GT(triggers, 0.005) << "free spins and the bonus game should come up about once in a hundred spins";
}

INSTANTIATE_TEST_SUITE_P(, TamberlynExact, ::testing::Values(slots::SimulationRules::reference, slots::SimulationRules::game),
                         [](const auto& info) { return std::string(slots::rulesName(info.param)); });

TEST(TamberlynMachine, ScattersStayWithinTheirPayTables) {
  slots::TemplateCatalogue catalogue(slots::TemplateCatalogue::Mode::Placeholders);
  const slots::MachineDefinition machine = tamberlyn(catalogue);
  const slots::SlotConfig& c = machine.slot;
  ASSERT_FALSE(c.symbolSets.empty());
  const int visibleRows = c.reelHeight - 2 * c.reelIndent;
  for (std::size_t set = 0; set < c.symbolSets.size(); ++set) {
    if (c.symbolSets[set].typeofSet != slots::SetsType::scatter) continue;
    const std::string name = set < c.symbolSetNames.size() ? c.symbolSetNames[set] : std::to_string(set);
    ASSERT_LT(set, c.setPays.size()) << name << " has no pay table";
    // The most a set can show: each symbol limited per reel (and in all), all reels together.
    int most = 0;
    for (int symbol : c.symbolSets[set].symbols) {
      const slots::SlotSymbolInfo& info = c.symbolInfo.at(static_cast<std::size_t>(symbol));
      ASSERT_GE(info.clampPerReel, 1) << name << ": symbol " << symbol << " is not limited per reel";
      int shown = std::min(info.clampPerReel, visibleRows) * c.numberOfReels;
      if (info.clampTotal >= 1) shown = std::min(shown, info.clampTotal);
      most += shown;
    }
    EXPECT_LE(most, static_cast<int>(c.setPays[set].pays.size())) << name << " can show " << most << " symbols";
  }
}

}  // namespace
