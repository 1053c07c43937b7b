// Turning the phone (or resizing the window across square) while the game plays loses nothing:
// a spin under way lands and pays as it would have, the machine stays where it stood, and a
// window open during the turn still answers where it now stands.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "app/run/SceneQuery.h"
#include "engine/reels/SlotReel.h"
#include "game/screens/HelpWindow.h"
#include "platform/PointerInput.h"
#include "platform/PointerTargets.h"
#include "support/GameScreen.h"

namespace velmora {
namespace {

using testing::GameScreen;

constexpr glm::ivec2 kLandscape{2532, 1170};
constexpr glm::ivec2 kPortrait{1170, 2532};

// Where every symbol of the machine stands, reel by reel, as the player sees it.
std::vector<std::tuple<int, std::string, float, float>> symbolsShown(const slots::Slot& slot) {
  std::vector<std::tuple<int, std::string, float, float>> out;
  for (const auto& [index, reel] : slot.reels()) {
    const platform::GameObject& o = reel->gameObject();
    for (std::size_t i = 0; i < o.childCount(); ++i) {
      const platform::GameObject& symbol = o.child(i);
      if (!symbol.activeSelf()) continue;
      const glm::vec3 at = symbol.transform().position();
      out.emplace_back(index, symbol.name, at.x, at.y);
    }
  }
  return out;
}

bool tap(const platform::Scene& scene, const char* binding) {
  platform::PointerTargets list;
  list.build(scene);
  platform::Button* button = query::button(scene, binding);
  return button && platform::tapAtPlaceOf({button, nullptr}, list);
}

struct SpinPlayed {
  std::vector<std::tuple<int, std::string, float, float>> symbols;
  int credits = 0;
  int lastWin = 0;
  std::string lastWinText;
  glm::vec3 machineAt{0.0f};
};

// A paying spin from the landscape screen; `turns` are the output sizes set at 0.4 s intervals
// once the reels have started.
SpinPlayed playWinningSpin(const std::vector<glm::ivec2>& turns) {
  GameScreen g(kLandscape);
  g.runFor(1.0);
  // Three hot dogs along the top row: one line pays.
  const int dog = g.symbol("hot_dog"), ball = g.symbol("ball"), bat = g.symbol("bat");
  g.force({{dog, ball, ball}, {dog, bat, bat}, {dog, ball, ball}, {bat, bat, bat}, {ball, ball, ball}});
  EXPECT_TRUE(tap(g.stage.scene(), "CLICK_Spin"));
  for (const glm::ivec2 size : turns) {
    g.runFor(0.4);
    g.stage.setOutputSize(size);
  }
  EXPECT_TRUE(g.runUntil([&] { return g.controlsEnabled(); }, 20.0));
  g.stage.setOutputSize(kLandscape);
  g.stage.frame(testing::kDt);
  return {symbolsShown(*g.slot), g.credits->totalCredits(), g.credits->lastWin,
          g.controller->parts.texts.LastWinText->text, g.slot->transform().position()};
}

TEST(Rotation, ASpinTurnedWhileTheReelsRunLandsAndPaysAsItWouldHave) {
  const SpinPlayed still = playWinningSpin({});
  ASSERT_GT(still.lastWin, 0) << "the grid pays";
  for (const auto& turns : {std::vector<glm::ivec2>{kPortrait}, std::vector<glm::ivec2>{kPortrait, kLandscape, {1170, 2000}}}) {
    SCOPED_TRACE(turns.size());
    const SpinPlayed turned = playWinningSpin(turns);
    EXPECT_EQ(turned.credits, still.credits);
    EXPECT_EQ(turned.lastWin, still.lastWin);
    EXPECT_EQ(turned.lastWinText, still.lastWinText);
    EXPECT_EQ(turned.machineAt, still.machineAt) << "the machine never moves";
    EXPECT_EQ(turned.symbols, still.symbols) << "every symbol landed where it does without the turn";
  }
}

TEST(Rotation, AWindowOpenDuringTheTurnStillAnswersWhereItNowStands) {
  for (const auto& [from, to] : {std::pair{kLandscape, kPortrait}, std::pair{kPortrait, kLandscape}}) {
    SCOPED_TRACE(from.x < from.y ? "from portrait" : "from landscape");
    GameScreen g(from);
    g.runFor(1.0);
    const platform::Scene& scene = g.stage.scene();

    ASSERT_TRUE(tap(scene, "CLICK_Help"));
    g.runFor(0.5);
    g.stage.setOutputSize(to);
    g.stage.frame(testing::kDt);
    auto* help = g.controller->parts.windows.HelpWindow->getComponent<HelpWindow>();
    ASSERT_TRUE(tap(scene, "CLICK_PageOn"));
    EXPECT_TRUE(help->Pages[1]->activeSelf()) << "the arrow turned the page";
    ASSERT_TRUE(tap(scene, "CLICK_Close"));
    EXPECT_FALSE(g.controller->parts.windows.HelpWindow->activeSelf());

    ASSERT_TRUE(tap(scene, "CLICK_Options"));
    g.runFor(1.2);  // faded in: the switches take taps
    g.stage.setOutputSize(from);
    g.stage.frame(testing::kDt);
    platform::Toggle* music = query::toggle(scene, "SELECT_Music");
    ASSERT_NE(music, nullptr);
    const bool wasOn = music->isOn();
    platform::PointerTargets list;
    list.build(scene);
    ASSERT_TRUE(platform::tapAtPlaceOf({nullptr, music}, list));
    EXPECT_NE(music->isOn(), wasOn);
    ASSERT_TRUE(tap(scene, "CLICK_Save"));
    g.runFor(1.2);

    int answer = -1;
    MessageBox::Show(*g.controller->parts.windows.MBPrefab, *g.controller->parts.windows.Holder,
                     MessageBoxTexts::rewardOffer(), [&answer](int a) { answer = a; });
    g.runFor(0.3);  // still turning in as the phone turns
    g.stage.setOutputSize(to);
    g.runFor(1.0);
    ASSERT_TRUE(tap(scene, "CLICK_Cancel"));
    EXPECT_EQ(answer, MessageBox::kCancel);
  }
}

}  // namespace
}  // namespace velmora
