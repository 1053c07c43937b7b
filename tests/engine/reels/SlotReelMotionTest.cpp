// Reel layout and motion: step counts and stop times, placement of the column, the backgrounds
// lifted off the symbols at rest.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "support/SpinRig.h"
#include "platform/SpriteRenderer.h"

namespace slots {
namespace {

using rig::Rig;
using rig::simpleMachine;

TEST(SlotReelMotion, DefaultTimingsGiveStaggeredStepsAndStops) {
  TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
  Rig rig(simpleMachine(catalogue, 5, 4));
  std::vector<double> restedAt(5, -1.0);
  auto done = platform::connect(rig.slot.signals().OnReelDoneSpinning,
                                [&](int reel) { restedAt[static_cast<std::size_t>(reel - 1)] = rig.stage.time(); });
  const double start = rig.stage.time();
  rig.slot.spin(true);
  const std::vector<int> steps{15, 30, 45, 60, 75};
  for (int k = 0; k < 5; ++k) EXPECT_EQ(rig.reel(k).symbolsSpinRemaining, steps[static_cast<std::size_t>(k)]);
  ASSERT_TRUE(rig.runToRest());
  // steps x 0.033 s + 0.5 s; each chained step may end up to a frame late.
  const std::vector<double> expected{0.995, 1.49, 1.985, 2.48, 2.975};
  for (std::size_t k = 0; k < 5; ++k) {
    EXPECT_NEAR(restedAt[k] - start, expected[k], 2.0 * rig::kDt) << "reel " << k + 1;
  }
}

// The game's timings (1.0 s, 0.3 s more per reel, steps of 0.033 s, a 0.45 s landing) at frame
// rates that do not divide them: each chained step starts with the time the last one left over,
// so every reel lands after its steps' total and rests a landing later, at most a frame late.
class SlotReelAtFrameRate : public ::testing::TestWithParam<double> {};

TEST_P(SlotReelAtFrameRate, LandsAndRestsOnTimeWhateverTheFrameRate) {
  const auto dt = static_cast<float>(1.0 / GetParam());
  TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
  MachineDefinition m = simpleMachine(catalogue, 5, 4);
  m.slot.spinTimeIncPerReel = 0.3f;
  m.slot.easeOutTime = 0.45f;
  Rig rig(m);
  std::vector<double> landedAt(5, -1.0), restedAt(5, -1.0);
  auto land = platform::connect(rig.slot.signals().OnReelLand, [&](int reel) { landedAt[static_cast<std::size_t>(reel - 1)] = rig.stage.time(); });
  auto rest = platform::connect(rig.slot.signals().OnReelDoneSpinning,
                                [&](int reel) { restedAt[static_cast<std::size_t>(reel - 1)] = rig.stage.time(); });
  const double start = rig.stage.time();
  rig.slot.spin(true);
  while (rig.anyReelSpinning() && rig.stage.time() < start + 10.0) rig.stage.frame(dt);
  for (std::size_t k = 0; k < 5; ++k) {
    SCOPED_TRACE(::testing::Message() << "reel " << k + 1);
    const int steps = static_cast<int>((1.0f + 0.3f * static_cast<float>(k + 1) - 1.0f) / 0.033f);
    const double landing = steps * 0.033;
    EXPECT_GE(landedAt[k] - start, landing - 1e-4);
    EXPECT_LT(landedAt[k] - start, landing + dt + 1e-4);
    EXPECT_GE(restedAt[k] - start, landing + 0.45 - 1e-4);
    EXPECT_LT(restedAt[k] - start, landing + 0.45 + dt + 1e-4);
  }
}

INSTANTIATE_TEST_SUITE_P(FramesPerSecond, SlotReelAtFrameRate, ::testing::Values(30.0, 59.94, 60.0, 61.0, 75.0, 120.0, 144.0),
                         [](const ::testing::TestParamInfo<double>& info) {
                           std::string name = ::testing::PrintToString(info.param);
                           std::replace(name.begin(), name.end(), '.', '_');
                           return "fps" + name;
                         });

TEST(SlotReelMotion, ReelWithoutStepsSpinsUntilSnapped) {
  TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
  MachineDefinition m = simpleMachine(catalogue, 3, 4);
  m.slot.spinTime = 0.5f;  // reel 1 gets 0.5 + 0.5 - 1 = 0 s: a count of 0 that never runs out
  Rig rig(m);
  rig.slot.spin(true);
  EXPECT_EQ(rig.reel(0).symbolsSpinRemaining, 0);
  rig.stage.runFor(5.0, rig::kDt);
  EXPECT_TRUE(rig.reel(0).isSpinning());
  EXPECT_FALSE(rig.reel(2).isSpinning());
  EXPECT_EQ(rig.slot.state(), SlotState::spinning);
  rig.slot.snap();
  ASSERT_TRUE(rig.runToRest(1.0));
  EXPECT_EQ(rig.slot.state(), SlotState::ready);
}

// Unit symbols, 10 % between reels and 20 % between symbols: a pitch of 1.2, reels 1.1 apart.
TEST(SlotReelMotion, LaysOutTheRowOfReelsAndReturnsEachSymbolToItsSlot) {
  TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
  MachineDefinition m = simpleMachine(catalogue, 3, 4);
  m.slot.horizontalReelPaddingPercent = 10.0f;
  m.slot.verticalSymbolPaddingPercent = 20.0f;
  Rig rig(m);
  const auto expectSlots = [&](const char* when) {
    SCOPED_TRACE(when);
    for (int k = 0; k < 3; ++k) {
      SlotReel& reel = rig.reel(k);
      EXPECT_FLOAT_EQ(reel.symbolHeight, 1.0f);
      EXPECT_FLOAT_EQ(reel.symbolPadding, 0.2f);
      EXPECT_NEAR(reel.transform().position().x, -1.1f + 1.1f * static_cast<float>(k), 1e-5f);
      for (std::size_t i = 0; i < reel.symbols.size(); ++i) {
        const glm::vec3 p = reel.symbols[i]->transform().position();
        // Row i of 5 from the top: slot 4 - i, centred on the machine (H = 2 rows below it).
        EXPECT_NEAR(p.y, static_cast<float>(4 - static_cast<int>(i)) * 1.2f - 2.4f, 1e-3f) << "reel " << k << " row " << i;
        EXPECT_NEAR(p.x, reel.transform().position().x, 1e-5f);
      }
    }
  };
  expectSlots("after the first fill");
  rig.slot.spin(true);
  ASSERT_TRUE(rig.runToRest());
  expectSlots("after a spin");
}

// Each row's height after a rest, reel by reel, top first.
std::vector<std::vector<float>> restingRows(Rig& rig) {
  std::vector<std::vector<float>> rows;
  for (const auto& [key, reel] : rig.slot.reels()) {
    rows.emplace_back();
    for (const platform::GameObject* s : reel->symbols) rows.back().push_back(s->transform().position().y);
  }
  return rows;
}

// A long game: the rows come to rest at exactly the heights of the first rest, spin after spin,
// and even from where 30,000 spins would have carried a reel that never came back up.
TEST(SlotReelMotion, RowsRestExactlyWhereTheFirstSpinLeftThemForever) {
  TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
  MachineDefinition m = simpleMachine(catalogue, 5, 4);
  m.slot.verticalSymbolPaddingPercent = 4.0f;
  Rig rig(m);
  rig.slot.spin(true);
  ASSERT_TRUE(rig.runToRest());
  const std::vector<std::vector<float>> first = restingRows(rig);
  const float home = rig.reel(4).transform().position().y;
  for (int spin = 0; spin < 100; ++spin) {
    rig.slot.spin(true);
    ASSERT_TRUE(rig.runToRest());
    ASSERT_EQ(restingRows(rig), first) << "after spin " << spin + 2;
  }
  for (auto& [key, reel] : rig.slot.reels()) {
    glm::vec3 p = reel->transform().position();
    p.y -= 30000.0f * 76.0f * (reel->symbolHeight + reel->symbolPadding);
    reel->transform().setPosition(p);
  }
  rig.slot.spin(true);
  ASSERT_TRUE(rig.runToRest());
  EXPECT_EQ(restingRows(rig), first);
  EXPECT_EQ(rig.reel(4).transform().position().y, home);
}

TEST(SlotReelMotion, BackgroundsRideOnTheReelAtRestAndGoBackToTheirSymbols) {
  TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
  MachineDefinition m = simpleMachine(catalogue, 3, 2);
  m.slot.symbolBgPrefabs = {catalogue.find("bg0"), nullptr};
  Rig rig(m);
  rig.slot.spin(true);
  ASSERT_TRUE(rig.runToRest());
  SlotReel& reel = rig.reel(1);
  int withBackground = 0;
  for (const platform::GameObject* s : reel.symbols) withBackground += rig::symbolOf(s) == 0 ? 1 : 0;
  ASSERT_EQ(reel.symbolsChildren.size(), static_cast<std::size_t>(withBackground));
  ASSERT_EQ(reel.symbolsParents.size(), reel.symbolsChildren.size());
  for (std::size_t i = 0; i < reel.symbolsChildren.size(); ++i) {
    platform::GameObject* background = reel.symbolsChildren[i];
    EXPECT_EQ(background->parent(), &reel.gameObject());
    EXPECT_EQ(background->name, "bg0");
    EXPECT_EQ(rig::symbolOf(reel.symbolsParents[i]), 0);
    const glm::vec3 d = background->transform().position() - reel.symbolsParents[i]->transform().position();
    EXPECT_LT(std::abs(d.x) + std::abs(d.y), 1e-4f) << "lifted off where it stood";
  }
  const std::vector<platform::GameObject*> children = reel.symbolsChildren;
  const std::vector<platform::GameObject*> parents = reel.symbolsParents;
  rig.slot.spin(true);
  EXPECT_TRUE(reel.symbolsChildren.empty());
  for (std::size_t i = 0; i < children.size(); ++i) EXPECT_EQ(children[i]->parent(), parents[i]);
  ASSERT_TRUE(rig.runToRest());
}

}  // namespace
}  // namespace slots
