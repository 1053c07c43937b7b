// The --events writer: one JSON line per machine event, records as objects with their field
// names, and silence once it has gone.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/run/MachineEventLog.h"
#include "engine/machine/Slot.h"
#include "platform/Stage.h"
#include "support/JsonLines.h"

namespace velmora_test {
namespace {

using nlohmann::json;
using velmora::testing::jsonLines;

TEST(MachineEventLogTest, WritesEveryEventAsOneJsonLine) {
  platform::Stage stage;
  platform::GameObject& symbol = stage.openEmptyScene("Game").createObject("ball");
  std::ostringstream out;
  double t = 1.5;
  {
    velmora::MachineEventLog log(out, [&t] { return t; });
    slots::Slot::OnSpinDone.raise(40, 25);
    auto win = std::make_shared<slots::SlotWinData>(3);
    win->paid = 40;
    win->matches = 4;
    win->setType = slots::SetsType::scatter;
    win->setName = "Balls";
    win->symbols = {&symbol, nullptr};
    t = 2.0;
    slots::Slot::OnLineWinDisplayed.raise(win, true);
    slots::Slot::OnSlotStateChangeTo.raise(slots::SlotState::playingwins);
    slots::SlotScatterHitData hit(2);
    hit.hits = 3;
    hit.symbol = &symbol;
    slots::Slot::OnAnticipationScatterBegin.raise(hit);
    slots::Slot::OnAllWinsComputed.raise(slots::SlotWinSpin{40, 45}, 25);
    slots::Slot::OnLinkedSymbolLanded.raise(4, "Tall");
    slots::Slot::OnSpinSnap.raise();
  }
  slots::Slot::OnSpinDone.raise(1, 1);  // after the log has gone

  const std::vector<json> got = jsonLines(out.str());
  ASSERT_EQ(got.size(), 7u);
  EXPECT_EQ(got[0], json::parse(R"({"t": 1.5, "event": "OnSpinDone", "args": [40, 25]})"));
  EXPECT_EQ(got[1], json::parse(R"({"t": 2.0, "event": "OnLineWinDisplayed", "args": [
      {"lineNumber": 3, "paid": 40, "matches": 4, "setType": "scatter", "setIndex": 0,
       "setName": "Balls", "readout": "", "symbols": ["ball", null]}, true]})"));
  EXPECT_EQ(got[2]["args"], json::parse(R"(["playingwins"])"));
  EXPECT_EQ(got[3]["args"][0], json::parse(R"({"wasAnticipating": false, "reel": 2, "hits": 3,
      "setType": "normal", "setIndex": 0, "setName": "", "symbol": "ball"})"));
  EXPECT_EQ(got[4]["args"], json::parse(R"([{"totalWon": 40, "totalWonAdjusted": 45}, 25])"));
  EXPECT_EQ(got[5]["args"], json::parse(R"([4, "Tall"])"));
  EXPECT_EQ(got[6], json::parse(R"({"t": 2.0, "event": "OnSpinSnap", "args": []})"));
}

}  // namespace
}  // namespace velmora_test
