#include <gtest/gtest.h>

#include <array>
#include <climits>

#include "platform/services/Log.h"
#include "platform/services/Random.h"
#include "support/HudStage.h"

namespace velmora {
namespace {

using testing::HudOptions;
using testing::HudStage;

TEST(JackpotMeters, StartValues) {
  struct Case {
    const char* name;
    HudOptions options;
    std::array<int, 3> expected;
  };
  const Case cases[] = {
      {"persistent, stored", {true, {{"Scatter5", 1500}, {"Scatter6", 12000}, {"Scatter7", 150000}}}, {1500, 12000, 150000}},
      {"persistent, nothing stored", {true, {}}, {1000, 10000, 100000}},
      {"not persistent", {false, {{"Scatter5", 1500}, {"Scatter6", 12000}, {"Scatter7", 150000}}}, {1000, 10000, 100000}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HudStage hud(c.options);
    hud.scatters->setEnabled(false);  // read what start left, not what the frames added since
    const std::array<int, 3> jackpots = hud.scatters->scatters;
    // The first frame may have raised one of them by 1.
    int raised = 0;
    for (std::size_t i = 0; i < 3; ++i) raised += jackpots[i] - c.expected[i];
    EXPECT_GE(raised, 0);
    EXPECT_LE(raised, 1);
    EXPECT_EQ(hud.scatters->scatterResets, (std::array<int, 3>{1000, 10000, 100000}));
  }
}

// About 49 rises in 9999 frames, spread over the three jackpots; every frame stores them, and
// none flushes the store.
TEST(JackpotMeters, CreepUpAndAreStoredEveryFrameWithoutFlushing) {
  platform::engineRandom().seed(20240611);
  HudStage hud;
  const std::array<int, 3> start = hud.scatters->scatters;
  const int flushes = hud.store().flushCount();
  std::array<int, 3> previous = start;
  for (int frame = 0; frame < 20000; ++frame) {
    hud.stage.frame(testing::kFrame);
    const std::array<int, 3> now = hud.scatters->scatters;
    int rise = 0;
    for (std::size_t i = 0; i < 3; ++i) {
      ASSERT_GE(now[i], previous[i]);
      rise += now[i] - previous[i];
      ASSERT_EQ(hud.store().getInt(JackpotMeters::kKeys[i]), now[i]);
    }
    ASSERT_LE(rise, 1);
    previous = now;
  }
  int total = 0;
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_GT(previous[i], start[i]) << "jackpot " << i << " never rose";
    total += previous[i] - start[i];
  }
  // Expected 20000 × 49 / 9999 ≈ 98 (standard deviation about 10).
  EXPECT_GT(total, 60);
  EXPECT_LT(total, 140);
  EXPECT_EQ(hud.store().flushCount(), flushes);
}

// A meter stored at the top of an int stays there as it creeps: never a negative jackpot.
TEST(JackpotMeters, AMeterAtTheTopOfAnIntStaysThere) {
  platform::engineRandom().seed(7);
  HudStage hud(HudOptions{true, {{"Scatter5", INT_MAX}, {"Scatter6", INT_MAX}, {"Scatter7", INT_MAX}}});
  hud.stage.run(2000, testing::kFrame);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(hud.scatters->scatters[i], INT_MAX);
    EXPECT_EQ(hud.store().getInt(JackpotMeters::kKeys[i]), INT_MAX);
  }
  EXPECT_EQ(hud.gui->scatter5->text, "$2,147,483,647");
}

TEST(JackpotMeters, WithoutItsMachineTheStoredJackpotsAreLeftAlone) {
  HudStage hud(HudOptions{true, {{"Scatter5", 4321}}});
  platform::log::Capture log;
  platform::GameObject& other = hud.scene.createObject("Elsewhere");
  auto& lost = other.addComponent<JackpotMeters>();  // looks for "Sunport", which is not there
  hud.scatters->setEnabled(false);
  hud.stage.run(200, testing::kFrame);
  EXPECT_EQ(lost.slot, nullptr);
  EXPECT_TRUE(log.contains("JackpotMeters: no machine (an object named \"Sunport\" with a Slot) in scene \"Game\""));
  EXPECT_EQ(hud.store().getInt("Scatter5"), hud.scatters->GetScatter(0));
}

}  // namespace
}  // namespace velmora
