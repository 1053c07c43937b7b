// The progressive meters: fed a share of every bet taken and of nothing else, paying in
// proportion to the bet per line, stored with the bet that fed them.
#include <gtest/gtest.h>

#include <array>
#include <climits>

#include "platform/services/Log.h"
#include "platform/services/MemoryPreferenceStore.h"
#include "support/HudStage.h"

namespace velmora {
namespace {

using testing::HudOptions;
using testing::HudStage;

// 0.3%, 0.2% and 0.1% of each bet: on 1 line, 0.003, 0.002 and 0.001 units a spin.
HudOptions fed(bool persistent = true) {
  HudOptions o;
  o.persistent = persistent;
  o.credits = 5000;
  o.contributionPercent = {0.3f, 0.2f, 0.1f};
  return o;
}

std::array<std::int64_t, 3> meters(const HudStage& hud) {
  return {hud.scatters->GetScatter(0), hud.scatters->GetScatter(1), hud.scatters->GetScatter(2)};
}

TEST(JackpotMeters, StartValues) {
  struct Case {
    const char* name;
    HudOptions options;
    std::array<std::int64_t, 3> expected;
  };
  const std::vector<std::pair<std::string, int>> stored{{"Scatter5", 1500}, {"Scatter6", 12000}, {"Scatter7", 150000}};
  const Case cases[] = {
      {"persistent, stored", {true, stored}, {1500, 12000, 150000}},
      {"persistent, nothing stored", {true, {}}, {1000, 10000, 100000}},
      {"not persistent", {false, stored}, {1000, 10000, 100000}},
      {"a damaged (negative) value restarts", {true, {{"Scatter5", -4}}}, {1000, 10000, 100000}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HudStage hud(c.options);
    EXPECT_EQ(meters(hud), c.expected);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(hud.scatters->restartValue(i), JackpotMeters::kRestartValues[static_cast<std::size_t>(i)]);
  }
}

// Each paid bet feeds every meter its share, saved in the bet's own save; free spins stake
// nothing and feed nothing; frames, idle or not, feed nothing.
TEST(JackpotMeters, AreFedByEveryBetAndByNothingElse) {
  HudStage hud(fed());
  hud.stage.run(20000, testing::kFrame);
  EXPECT_EQ(meters(hud), (std::array<std::int64_t, 3>{1000, 10000, 100000})) << "time feeds nothing";

  // Grids without a win: no meter pays and restarts meanwhile.
  const slots::Slot::Result nothing = testing::gridWith(testing::X, 0);
  for (int spin = 0; spin < 1000; ++spin) {
    hud.slot->spinWithResult(nothing, false);
    const platform::MemoryPreferenceStore durable(hud.store().flushedEntries());
    ASSERT_TRUE(durable.hasKey("Tamberlyn_pendingSpin")) << "the bet's save";
    ASSERT_EQ(durable.getInt("Scatter5Part"), (spin + 1) * 3000 % 1000000) << "fed in the bet's save, spin " << spin;
    ASSERT_TRUE(hud.stepUntil([&] { return hud.slot->state() == slots::SlotState::ready; }));
  }
  EXPECT_EQ(meters(hud), (std::array<std::int64_t, 3>{1003, 10002, 100001}));
  hud.slot->spin(true);  // a free spin
  EXPECT_EQ(meters(hud), (std::array<std::int64_t, 3>{1003, 10002, 100001}));
  EXPECT_EQ(hud.store().getInt("Scatter6Part"), 0);
}

// A meter pays in proportion to the bet per line, to the credit, and the HUD shows what it pays at
// the chosen bet.
TEST(JackpotMeters, PayInProportionToTheBetPerLine) {
  HudStage hud(fed());
  hud.slot->incBetPerLine();  // 25 per line, on 1 line
  for (int spin = 0; spin < 500; ++spin) hud.scatters->feed(slots::Wager{25, 1});  // 1.5 units more
  EXPECT_EQ(hud.scatters->payAt(0, 1), 1001);
  EXPECT_EQ(hud.scatters->payAt(0, 25), 25037);  // 1001.5 x 25 = 25037.5
  hud.stage.frame(testing::kFrame);
  EXPECT_EQ(hud.gui->scatter5->text, "$25,037");

  hud.scatters->setEnabled(false);
  ASSERT_TRUE(hud.show(testing::gridWith(testing::J, 5)));
  ASSERT_EQ(hud.results().size(), 1u);
  EXPECT_EQ(hud.results()[0].paid, 25037) << "the meter as it stood, at the bet";
  EXPECT_EQ(hud.scatters->GetScatter(0), 1000) << "and it restarts";
}

TEST(JackpotMeters, AMeterAtTheTopOfWhatItHoldsStaysThere) {
  HudStage hud(HudOptions{true, {{"Scatter5", INT_MAX}, {"Scatter6", INT_MAX}, {"Scatter7", INT_MAX}}, 1000,
                          {1000, 10000, 100000}, {50.0f, 20.0f, 10.0f}});
  for (int spin = 0; spin < 100; ++spin) hud.scatters->feed(slots::Wager{1, 2});
  hud.scatters->SaveScatters();
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_GT(hud.scatters->GetScatter(static_cast<int>(i)), INT_MAX) << "a meter counts past an int";
    EXPECT_EQ(hud.store().getInt(JackpotMeters::kKeys[i]), INT_MAX) << "and is stored at the top of one";
  }
}

TEST(JackpotMeters, WithoutItsMachineTheStoredJackpotsAreLeftAlone) {
  HudStage hud(HudOptions{true, {{"Scatter5", 4321}}});
  platform::log::Capture log;
  platform::GameObject& other = hud.scene.createObject("Elsewhere");
  auto& lost = other.addComponent<JackpotMeters>();  // looks for "Sunport", which is not there
  hud.stage.run(200, testing::kFrame);
  EXPECT_EQ(lost.slot, nullptr);
  EXPECT_TRUE(log.contains("JackpotMeters: no machine (an object named \"Sunport\" with a Slot) in scene \"Game\""));
  EXPECT_EQ(hud.store().getInt("Scatter5"), 4321);
}

}  // namespace
}  // namespace velmora
