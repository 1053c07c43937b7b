// The --events writer: one JSON line per signal of the machine shown, records as objects with
// their field names, the machines of later scenes too, and silence once it has gone.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/run/MachineEventLog.h"
#include "support/JsonLines.h"
#include "support/MachineOnStage.h"

namespace velmora_test {
namespace {

using nlohmann::json;
using velmora::testing::jsonLines;

constexpr int A = 0, S = 1, X = 2;

// Three reels; "Ball" pays three A along the middle row, "Stars" three S anywhere.
slots::MachineDefinition machine(slots::TemplateCatalogue& catalogue) {
  slots::MachineDefinition m = slots::testing::plainMachine(catalogue, 3, 3);
  m.name = "Logged";
  slots::SymbolSet ball, stars;
  ball.symbols = {A};
  stars.typeofSet = slots::SetsType::scatter;
  stars.symbols = {S};
  m.slot.symbolSets = {ball, stars};
  m.slot.setPays = {slots::SetPays{{0, 0, 5}, {}, {}, {}}, slots::SetPays{{0, 0, 2}, {}, {}, {}}};
  m.slot.symbolSetNames = {"Ball", "Stars"};
  m.slot.lines = {slots::testing::rowLine(m, 1)};
  return m;
}

std::vector<json> linesOf(const std::vector<json>& log, const std::string& event) {
  std::vector<json> out;
  for (const json& line : log) {
    if (line["event"] == event) out.push_back(line);
  }
  return out;
}

TEST(MachineEventLogTest, WritesEverySignalOfTheMachineAsOneJsonLine) {
  slots::TemplateCatalogue catalogue(slots::TemplateCatalogue::Mode::Placeholders);
  slots::testing::MachineOnStage m(machine(catalogue));
  std::ostringstream out;
  {
    velmora::MachineEventLog log(m.stage, out, [] { return 1.5; });
    ASSERT_TRUE(m.show({{S, A, X}, {X, A, S}, {S, A, X}}));
  }
  m.slot->spin(true);  // after the log has gone

  const std::vector<json> got = jsonLines(out.str());
  ASSERT_FALSE(got.empty());
  for (const json& line : got) {
    EXPECT_EQ(line["t"], 1.5);
    EXPECT_TRUE(line["args"].is_array()) << line.dump();
  }
  const std::vector<json> done = linesOf(got, "OnSpinDone");
  ASSERT_EQ(done.size(), 1u);
  EXPECT_EQ(done[0]["args"], json::parse("[7, 1]"));
  const std::vector<json> wins = linesOf(got, "OnLineWinComputed");
  ASSERT_EQ(wins.size(), 2u);
  const std::string ball = m.cell(0, 1)->name;
  EXPECT_EQ(wins[0]["args"][0], json::parse(R"({"lineNumber": 0, "paid": 5, "matches": 3, "setType": "normal",
      "setIndex": 0, "setName": "Ball", "readout": "3 BALL ON LINE 1 PAYS 5", "symbols": [")" + ball + R"(", ")" +
                                            m.cell(1, 1)->name + R"(", ")" + m.cell(2, 1)->name + R"("]})"));
  EXPECT_EQ(wins[1]["args"][0]["setType"], "scatter");
  EXPECT_EQ(linesOf(got, "OnSlotStateChangeTo").back()["args"], json::parse(R"(["playingwins"])"));
  EXPECT_EQ(linesOf(got, "OnAllWinsComputed")[0]["args"], json::parse(R"([{"totalWon": 7, "totalWonAdjusted": 7}, 7])"));
  const std::vector<json> hits = linesOf(got, "OnScatterSymbolHit");
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0]["args"][0]["setName"], "Stars");
  EXPECT_EQ(hits[0]["args"][0]["reel"], 1);
  EXPECT_EQ(linesOf(got, "OnSpinBegin").size(), 1u) << "nothing once the log has gone";
}

// The log follows the scenes: a machine built by a scene loaded later is heard from its first spin.
TEST(MachineEventLogTest, HearsTheMachineOfEachSceneLoaded) {
  slots::TemplateCatalogue catalogue(slots::TemplateCatalogue::Mode::Placeholders);
  platform::Stage stage;
  stage.registerScene("Game", [&](platform::Scene& scene) { slots::buildMachine(scene, machine(catalogue)); });
  std::ostringstream out;
  velmora::MachineEventLog log(stage, out, [&stage] { return stage.time(); });
  for (int visit = 0; visit < 2; ++visit) {
    stage.loadSceneNow("Game");
    stage.frame(slots::testing::kFrame);
    stage.scene().findComponent<slots::Slot>()->spin(true);
  }
  EXPECT_EQ(linesOf(jsonLines(out.str()), "OnSpinBegin").size(), 2u);
}

}  // namespace
}  // namespace velmora_test
