/*
 * Plays the panel on which one of three covers is opened over shuffled prizes, stepping a stage in
 * small frames. begin() deals the prizes and records what is reported; a pick then goes through a
 * button's click(), which respects its lock, or straight to CLICK_Button, which gets past it.
 * Nothing after the pick happens until the stage runs: the other covers go at half a second, their
 * prizes show at one second and the result comes at three. The deal is random, so a test that
 * wants a certain prize looks up its cover after begin().
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>
#include <vector>

#include "app/scenes/AdBonusPanel.h"
#include "game/settings/PlayerSettings.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Stage.h"
#include "platform/TextLabel.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"
#include "platform/services/RecordingAudio.h"

namespace velmora {
namespace {

// A power of two, so adding it up stays exact: 64 frames are one second with no drift in the
// timing checks.
constexpr float kFrame = 1.0f / 64.0f;
constexpr const char* kDoorSound = "audio/cover_open.wav";

class AdBonusPanelTest : public ::testing::Test {
 protected:
  AdBonusPanelTest() : scene(stage.openEmptyScene("Game")), game(buildAdBonusPanel(scene, nullptr)) {
    stage.frame(kFrame);
  }

  // Also notes whether the panel is still up when the result arrives, because the report has to
  // come before the panel hides.
  void begin() {
    game.Begin([this](int amount) {
      results.push_back(amount);
      panelShownAtResult = game.gameObject().activeSelf();
    });
  }
  // The cover that hides the prize of that index.
  int coverOf(int prize) const {
    // Rewards is indexed by cover and holds prizes, so this is the lookup in reverse: with {2, 0,
    // 1}, prize 2 lies under cover 0. It needs a deal, so call it after begin().
    return static_cast<int>(std::find(game.Rewards.begin(), game.Rewards.end(), prize) - game.Rewards.begin());
  }
  bool coverShown(int i) const { return game.SelectionButtons[static_cast<std::size_t>(i)]->gameObject().activeSelf(); }
  bool prizeShown(int i) const { return game.PrizeText[static_cast<std::size_t>(i)]->gameObject().activeSelf(); }
  const platform::TextLabel& prize(int i) const { return *game.PrizeText[static_cast<std::size_t>(i)]; }
  platform::RecordingAudio& audio() { return dynamic_cast<platform::RecordingAudio&>(*stage.services().audio); }

  // Must stay the first member: scene and game are references taken from it while the fixture is
  // constructed.
  platform::Stage stage;
  platform::Scene& scene;
  AdBonusGame& game;
  std::vector<int> results;
  bool panelShownAtResult = false;
};

TEST_F(AdBonusPanelTest, StartsHiddenAndBeginShowsClosedCoversOverADeal) {
  EXPECT_FALSE(game.gameObject().activeSelf());
  begin();
  EXPECT_TRUE(game.gameObject().activeInHierarchy());
  // Sorted as a copy: whatever the order of the deal, it must hold each prize exactly once.
  std::array<int, 3> sorted = game.Rewards;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::array<int, 3>{0, 1, 2}));
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(coverShown(i));
    EXPECT_TRUE(game.SelectionButtons[static_cast<std::size_t>(i)]->interactable);
    EXPECT_EQ(game.SelectionButtons[static_cast<std::size_t>(i)]->binding(), "CLICK_Button " + std::to_string(i));
    EXPECT_FALSE(prizeShown(i));
    // Two lookups: with prize 2 dealt to cover 0, text 0 reads RewardsText[2]. The text is already
    // set while the prize is hidden.
    EXPECT_EQ(prize(i).text, game.RewardsText[static_cast<std::size_t>(game.Rewards[static_cast<std::size_t>(i)])]);
    EXPECT_EQ(prize(i).color, AdBonusGame::kDealtColour);
  }
}

// Each of the six arrangements of the three prizes comes up one time in six: a chi-square test
// at a fixed seed (5 degrees of freedom; 20.52 is the 0.1% critical value).
TEST_F(AdBonusPanelTest, EveryArrangementIsEquallyLikely) {
  platform::engineRandom().seed(7);
  constexpr int kDeals = 60000;
  std::map<std::array<int, 3>, int> seen;
  for (int i = 0; i < kDeals; ++i) {
    // No cover is picked in between, so this also relies on begin() dealing afresh on a panel that
    // is already open.
    begin();
    ++seen[game.Rewards];
  }
  // An arrangement that never came up would have no entry in the map and add nothing to the sum
  // below, so all 3! = 6 must be present first.
  ASSERT_EQ(seen.size(), 6u);
  const double expected = kDeals / 6.0;
  double chiSquare = 0.0;
  for (const auto& [arrangement, count] : seen) {
    std::array<int, 3> sorted = arrangement;
    std::sort(sorted.begin(), sorted.end());
    ASSERT_EQ(sorted, (std::array<int, 3>{0, 1, 2}));
    // With 10000 deals expected for each arrangement, a count of 10100 adds 100 * 100 / 10000 = 1.
    chiSquare += (count - expected) * (count - expected) / expected;
  }
  EXPECT_LT(chiSquare, 20.52);
}

TEST_F(AdBonusPanelTest, ThePickRevealsInTimeAndReportsAfterThreeSeconds) {
  PlayerSettings::SoundVolume = 0.0f;  // the door plays at the sound volume
  begin();
  const int picked = 1;
  ASSERT_TRUE(game.SelectionButtons[picked]->click());

  // At once: the picked prize in the pick colour, every cover locked, the door sound and a puff.
  EXPECT_FALSE(coverShown(picked));
  EXPECT_TRUE(prizeShown(picked));
  EXPECT_EQ(prize(picked).color, AdBonusGame::kPickedColour);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(game.SelectionButtons[static_cast<std::size_t>(i)]->interactable);
  EXPECT_EQ(audio().playCount(kDoorSound), 1);
  EXPECT_EQ(audio().lastPlay(kDoorSound)->volume, 0.0f);
  // The setting is static and outlives this test, so it is put back once the recorded volume has
  // been checked.
  PlayerSettings::SoundVolume = 1.0f;
  const platform::GameObject* puff = game.gameObject().findChild("Smoke");
  ASSERT_NE(puff, nullptr);
  const glm::vec3 cover = game.SelectionButtons[picked]->transform().position();
  EXPECT_EQ(puff->transform().position(), glm::vec3(cover.x, cover.y + 0.5f, 0.0f));

  struct Moment {
    double at;  // seconds after the pick
    bool othersCovered;
    bool othersPrizesShown;
    bool reported;
  };
  // Each pair of moments sits 0.05 seconds either side of a change, a little over three frames.
  // Between 0.5 and 1 second the other covers are gone but their prizes do not show yet.
  const Moment moments[] = {
      {0.45, true, false, false}, {0.55, false, false, false}, {0.95, false, false, false},
      {1.05, false, true, false}, {2.95, false, true, false},  {3.05, false, true, true},
  };
  double now = 0.0;
  for (const Moment& m : moments) {
    SCOPED_TRACE(m.at);
    // runFor takes a duration, so only the time since the last moment is run: 0.45 seconds, then
    // 0.10.
    stage.runFor(m.at - now, kFrame);
    now = m.at;
    for (int other : {0, 2}) {
      EXPECT_EQ(coverShown(other), m.othersCovered);
      EXPECT_EQ(prizeShown(other), m.othersPrizesShown);
      if (m.othersPrizesShown) {
        EXPECT_EQ(prize(other).color, AdBonusGame::kDealtColour);
      }
    }
    EXPECT_EQ(results.size(), m.reported ? 1u : 0u);
  }
  EXPECT_EQ(results[0], game.RewardAmounts[static_cast<std::size_t>(game.Rewards[picked])]);
  EXPECT_TRUE(panelShownAtResult);
  EXPECT_FALSE(game.gameObject().activeSelf());
  // Long enough for a second report to show up if one were still pending.
  stage.runFor(5.0, kFrame);
  EXPECT_EQ(results.size(), 1u);
}

TEST_F(AdBonusPanelTest, EachPrizeReportsItsResult) {
  // In order of prize, not of cover, which is why the loop asks coverOf() where each one lies.
  const int expected[] = {10000, 25000, AdBonusGame::kMinigameResult};
  for (int prizeIndex = 0; prizeIndex < 3; ++prizeIndex) {
    SCOPED_TRACE(prizeIndex);
    results.clear();
    begin();
    game.CLICK_Button(coverOf(prizeIndex));
    stage.runFor(3.05, kFrame);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0], expected[prizeIndex]);
  }
}

TEST_F(AdBonusPanelTest, TapsAfterThePickChangeNothing) {
  begin();
  const int picked = coverOf(2);
  const int other = (picked + 1) % 3;
  game.CLICK_Button(picked);
  // Well before the half second at which the other covers go by themselves, so a missing cover
  // below could only come from the second tap.
  stage.runFor(0.25, kFrame);
  EXPECT_FALSE(game.SelectionButtons[static_cast<std::size_t>(other)]->click());
  game.CLICK_Button(other);  // even past the button's own lock
  EXPECT_TRUE(coverShown(other));
  EXPECT_FALSE(prizeShown(other));
  EXPECT_EQ(audio().playCount(kDoorSound), 1);
  stage.runFor(3.0, kFrame);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0], AdBonusGame::kMinigameResult);
}

TEST_F(AdBonusPanelTest, ACoverNumberOutsideZeroToTwoIsRefusedAndThePickStaysOpen) {
  begin();
  platform::log::Capture log;
  game.CLICK_Button(3);
  game.CLICK_Button(-1);
  EXPECT_TRUE(log.contains("AdBonusGame: there is no cover 3"));
  EXPECT_TRUE(log.contains("AdBonusGame: there is no cover -1"));
  // A wrong number must not use up the pick: the valid one that follows still leads to a result.
  EXPECT_TRUE(game.CanClick);
  game.CLICK_Button(0);
  stage.runFor(3.05, kFrame);
  EXPECT_EQ(results.size(), 1u);
}

TEST_F(AdBonusPanelTest, ThePanelsArtIsInTheAssets) {
  std::vector<platform::Image*> images;
  // The panel has not begun and is still hidden, so the search has to take in inactive objects.
  game.gameObject().collectComponentsInChildren(images, true);
  ASSERT_EQ(images.size(), 5u);  // the veil (a flat colour), the wall and three lockers
  // Built from the source folder set at compile time, so the test does not depend on where it is
  // run from.
  const std::filesystem::path assets = std::filesystem::path(VELMORA_SOURCE_DIR) / "assets";
  EXPECT_TRUE(images.front()->sprite->file.empty());
  for (std::size_t i = 1; i < images.size(); ++i) {
    EXPECT_TRUE(std::filesystem::exists(assets / images[i]->sprite->file)) << images[i]->sprite->file;
  }
}

}  // namespace
}  // namespace velmora
