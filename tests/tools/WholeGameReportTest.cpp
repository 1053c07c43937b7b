// simulate and exact under the game's rules report the whole game beside the base game (its parts
// adding up, the base game's figure the run's own), and the game's machine agrees with itself
// by both; under the reference rules, which play no features, the reports stay as they were.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tools/ExactCommand.h"
#include "tools/SimulateCommand.h"

namespace slotsim {
namespace {

using Json = nlohmann::json;

const std::string kTamberlyn = std::string(VELMORA_SOURCE_DIR) + "/assets/machines/tamberlyn.json";
const std::string kPlain = std::string(VELMORA_TEST_DATA) + "/machines/sim-plain.json";

struct Report {
  int status = -1;
  std::string out, err;
  Json json() const { return Json::parse(out); }
};

Report simulate(const std::string& machine, const std::string& rules, bool json, std::int64_t spins = 4'000'000) {
  SimulateOptions o;
  o.machine = machine;
  o.rules = rules;
  o.spins = spins;
  o.seed = 20260601;
  o.threads = 4;
  o.json = json;
  std::ostringstream out, err;
  const int status = simulateMachine(o, out, err);
  return {status, out.str(), err.str()};
}

Report exact(const std::string& machine, const std::string& rules, bool json) {
  ExactOptions o;
  o.machine = machine;
  o.rules = rules;
  o.json = json;
  std::ostringstream out, err;
  const int status = exactMachine(o, out, err);
  return {status, out.str(), err.str()};
}

void expectPartsAddUp(const Json& whole) {
  double parts = 0.0;
  for (const char* part : {"baseGame", "freeSpins", "bonusGame", "jackpots", "metersGrowth"}) parts += whole[part].get<double>();
  EXPECT_NEAR(whole["return"].get<double>(), parts, 1e-9);
}

TEST(SlotsimWholeGame, TheGamesMachineByCalculationLiesWithinTheSimulatedInterval) {
  const Report simulated = simulate(kTamberlyn, "game", true);
  const Report calculated = exact(kTamberlyn, "game", true);
  ASSERT_EQ(simulated.status, SimulateDone) << simulated.err;
  ASSERT_EQ(calculated.status, ExactDone) << calculated.err;
  const Json run = simulated.json(), calc = calculated.json();
  const Json& sim = run["wholeGame"];
  const Json& byCalculation = calc["wholeGame"];
  expectPartsAddUp(sim);
  expectPartsAddUp(byCalculation);
  EXPECT_DOUBLE_EQ(sim["baseGame"].get<double>(), run["return"].get<double>());
  EXPECT_DOUBLE_EQ(byCalculation["baseGame"].get<double>(), calc["return"].get<double>());
  // Every feature comes into it: free spins a few points, the bonus game about four, the
  // jackpots a little, the meters their 0.6% of every bet.
  EXPECT_GT(sim["freeSpins"].get<double>(), 1.0);
  EXPECT_GT(sim["bonusGame"].get<double>(), 2.0);
  EXPECT_GT(sim["jackpots"].get<double>(), 0.0);
  EXPECT_NEAR(sim["metersGrowth"].get<double>(), 0.6, 1e-6);
  ASSERT_EQ(byCalculation["jackpotHits"].size(), 3u);

  const double low = sim["returnCI95"][0], high = sim["returnCI95"][1];
  const double whole = byCalculation["return"], bound = byCalculation["maxError"];
  EXPECT_LT(bound, 2.0) << "a bound too loose to say anything";
  EXPECT_GE(whole + bound, low);
  EXPECT_LE(whole - bound, high);
  // The interval is the whole game's: wider than the base game's, which leaves the features out.
  EXPECT_GT(high - low, run["returnCI95"][1].get<double>() - run["returnCI95"][0].get<double>());
}

TEST(SlotsimWholeGame, OnlyTheGameRulesReportIt) {
  for (const char* rules : {"game", "reference"}) {
    SCOPED_TRACE(rules);
    const bool game = std::string(rules) == "game";
    const Report simulatedText = simulate(kPlain, rules, false, 20000);
    const Report calculatedText = exact(kPlain, rules, false);
    EXPECT_EQ(simulatedText.out.find("whole game") != std::string::npos, game) << simulatedText.out;
    EXPECT_EQ(calculatedText.out.find("whole game") != std::string::npos, game) << calculatedText.out;
    const Json simulated = simulate(kPlain, rules, true, 20000).json();
    const Json calculated = exact(kPlain, rules, true).json();
    EXPECT_EQ(simulated.contains("wholeGame"), game);
    EXPECT_EQ(calculated.contains("wholeGame"), game);
    if (!game) continue;
    // A machine without features: its whole game is its base game, exactly by calculation.
    EXPECT_DOUBLE_EQ(simulated["wholeGame"]["return"].get<double>(), simulated["return"].get<double>());
    EXPECT_DOUBLE_EQ(calculated["wholeGame"]["return"].get<double>(), calculated["return"].get<double>());
    EXPECT_EQ(calculated["wholeGame"]["maxError"], 0.0);
    EXPECT_NE(calculatedText.out.find("whole game"), std::string::npos);
    EXPECT_NE(calculatedText.out.find("(exact;"), std::string::npos) << calculatedText.out;
  }
}

}  // namespace
}  // namespace slotsim
