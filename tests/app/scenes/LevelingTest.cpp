/*
 * Checks how experience turns into a level, and where experience comes from. Each test builds a
 * HudStage, then changes currentXP directly, through AwardXp or by spinning the machine, and reads
 * back the level, the bounds of that level and the share of it covered. The same state reaches the
 * level label, the x scale of the meter and the preference store, so several tests compare these
 * with the computed numbers. Labels are refreshed by a frame, while spins update the experience,
 * the meter and the store at once.
 */
#include <gtest/gtest.h>

#include <limits>

#include "support/HudStage.h"

namespace velmora {
namespace {

using testing::HudOptions;
using testing::HudStage;

// The bounds in the table follow 50 times a square: level n starts at 50 x (n - 1)^2, so level 4
// starts at 450 and ends at 800. A level's lower bound belongs to it, which is why 49 is still
// level 1 and 50 is already level 2.
TEST(Leveling, LevelCurve) {
  struct Case {
    int xp;
    int level;
    int xpToCurrent;
    int xpToNext;
    float percentToNext;
  };
  const Case cases[] = {
      {0, 1, 0, 50, 0.0f},      {25, 1, 0, 50, 0.5f},       {49, 1, 0, 50, 0.98f},
      {50, 2, 50, 200, 0.0f},   {200, 3, 200, 450, 0.0f},   {449, 3, 200, 450, 249.0f / 250.0f},
      {450, 4, 450, 800, 0.0f}, {800, 5, 800, 1250, 0.0f},
  };
  HudStage hud;
  Leveling& leveling = *hud.leveling;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.xp);
    leveling.currentXP = c.xp;
    // Since currentXP was written directly, computeLevel has to run before the bounds and the
    // share are read.
    EXPECT_EQ(leveling.computeLevel(), c.level);
    EXPECT_EQ(leveling.xpToCurrent, c.xpToCurrent);
    EXPECT_EQ(leveling.xpToNext, c.xpToNext);
    EXPECT_FLOAT_EQ(leveling.percentToNext, c.percentToNext);
    EXPECT_EQ(leveling.GetLevel(), c.level);
  }
}

TEST(Leveling, WithoutALevelCurveTheLevelIsZeroAndAwardsStillCount) {
  HudStage hud;
  Leveling& leveling = *hud.leveling;
  // A base of 0 gives every level the same bound, so there is no curve to place the experience on.
  leveling.xpBase = 0;
  leveling.AwardXp(30);
  EXPECT_EQ(leveling.currentXP, 30);
  EXPECT_EQ(leveling.GetLevel(), 0);
  EXPECT_EQ(leveling.percentToNext, 0.0f);
  hud.stage.frame(testing::kFrame);
  EXPECT_EQ(hud.gui->level->text, "0");
}

TEST(Leveling, ExperienceNeverWrapsPastTheLargestInt) {
  HudStage hud;
  Leveling& leveling = *hud.leveling;
  // Ten short of the limit, an award of 25 would overshoot by 15, so the sum has to stop at the
  // limit.
  leveling.currentXP = std::numeric_limits<int>::max() - 10;
  leveling.AwardXp(25);
  EXPECT_EQ(leveling.currentXP, std::numeric_limits<int>::max());
  EXPECT_GT(leveling.computeLevel(), 1);
  EXPECT_GE(leveling.xpToNext, leveling.xpToCurrent);
  EXPECT_GE(leveling.percentToNext, 0.0f);
}

// Paid and free spins alike award their total bet; the meter and the store follow.
TEST(Leveling, EverySpinAwardsItsTotalBet) {
  HudStage hud;
  // One step up makes the bet 25 on one line, half of the 50 that level 1 needs, hence the scale
  // of 0.5 below.
  hud.slot->incBetPerLine();
  ASSERT_EQ(hud.credits->totalBet(), 25);
  platform::GameObject& meter = *hud.leveling->xpMeter;

  hud.slot->spin(false);
  EXPECT_EQ(hud.leveling->currentXP, 25);
  EXPECT_EQ(hud.leveling->computeLevel(), 1);
  EXPECT_FLOAT_EQ(hud.leveling->percentToNext, 0.5f);
  EXPECT_FLOAT_EQ(meter.transform().localScale.x, 0.5f);
  EXPECT_EQ(hud.store().getInt(Leveling::kCurrentXPKey), 25);

  // Whether or not the spin won, the next spin can start once the reels are at rest.
  ASSERT_TRUE(hud.stepUntil([&] { return hud.slot->state() == slots::SlotState::ready || hud.slot->state() == slots::SlotState::playingwins; }));
  // The free spin adds another 25. The total of 50 is exactly where level 2 starts, so the meter
  // falls back to 0.
  hud.slot->spin(true);
  EXPECT_EQ(hud.leveling->currentXP, 50);
  EXPECT_EQ(hud.leveling->computeLevel(), 2);
  EXPECT_FLOAT_EQ(meter.transform().localScale.x, 0.0f);
  EXPECT_EQ(hud.store().getInt(Leveling::kCurrentXPKey), 50);
}

// The meter hears its machine only while enabled.
TEST(Leveling, StopsListeningWhenDisabled) {
  HudStage hud;
  hud.leveling->setEnabled(false);
  hud.slot->spin(false);
  EXPECT_EQ(hud.leveling->currentXP, 0);
  hud.leveling->setEnabled(true);
  ASSERT_TRUE(hud.stepUntil([&] { return hud.slot->state() != slots::SlotState::spinning; }));
  hud.slot->spin(true);
  // Only the second spin counts, with its bet of 1 on one line; the spin made while disabled is
  // not made up for.
  EXPECT_EQ(hud.leveling->currentXP, 1);
}

TEST(Leveling, StoredExperienceIsReadBackOnlyWithPersistentCredits) {
  for (const bool persistent : {true, false}) {
    SCOPED_TRACE(persistent);
    // 325 lies in level 3, which runs from 200 to 450: (325 - 200) / 250 = 0.5.
    HudStage hud(HudOptions{persistent, {{"CurrentXP", 325}}});
    EXPECT_EQ(hud.leveling->currentXP, persistent ? 325 : 0);
    EXPECT_EQ(hud.gui->level->text, persistent ? "3" : "1");
    EXPECT_FLOAT_EQ(hud.leveling->xpMeter->transform().localScale.x, persistent ? 0.5f : 0.0f);
  }
}

TEST(Leveling, ADamagedStoredValueCountsAsNoExperience) {
  HudStage hud(HudOptions{true, {{"CurrentXP", -400}}});
  EXPECT_EQ(hud.leveling->currentXP, 0);
  EXPECT_EQ(hud.leveling->computeLevel(), 1);
}

}  // namespace
}  // namespace velmora
