// Every control a thumb presses and every text a player reads, measured on a phone held both
// ways (390 x 844 and 844 x 390 CSS pixels) from the scene as it is laid out: each hit area at
// least 44 x 44 px, 8 px or more from its neighbours' and inside the screen; no text under 12 px
// (the HUD's small captions 11). Each screen and window is measured as built for one size and
// again after turning the phone with it open.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/HouseAdOverlay.h"
#include "app/run/SceneQuery.h"
#include "game/bonus/AdBonusGame.h"
#include "game/screens/TitleScreen.h"
#include "platform/PointerInput.h"
#include "platform/PointerTargets.h"
#include "support/GameScreen.h"

namespace velmora {
namespace {

using testing::GameScreen;
using testing::HeadlessGame;

// Brings up every entry of a table of screens and windows on a headless game and measures its hit
// areas and texts against the minimums below. The test parameter is an index into that table: the
// game is built at one phone size, the entry's show function opens the sight, and expectThumbSized
// measures it, then measures again after the output is turned. Sizes in the scene are world units
// and are multiplied by a CSS-pixels-per-unit factor before they meet a limit. Showing a sight
// often means tapping buttons, so the scene must have faded in first.
constexpr float kMinimumHit = 44.0f;
constexpr float kMinimumGap = 8.0f;
constexpr float kMinimumText = 12.0f;
constexpr float kMinimumCaption = 11.0f;
constexpr float kSlack = 0.01f;  // rounding of the figures below, not of the rules

struct Phone {
  const char* name;
  glm::ivec2 css;
};
const Phone kPortrait{"390x844", {390, 844}};
const Phone kLandscape{"844x390", {844, 390}};
constexpr int kDeviceScale = 3;

// The game's output is set in these, 390 x 844 becoming 1170 x 2532, while the measuring works
// from the CSS size.
glm::ivec2 devicePixels(const Phone& phone) { return phone.css * kDeviceScale; }

struct Rect {
  // Starts inside out, so the first point taken in by min and max sets both corners.
  glm::vec2 lo{INFINITY}, hi{-INFINITY};
  glm::vec2 size() const { return hi - lo; }
  // Slack widens this rectangle on every side, and edges that just touch count as inside.
  bool contains(const Rect& r, float slack = 0.0f) const {
    return r.lo.x >= lo.x - slack && r.lo.y >= lo.y - slack && r.hi.x <= hi.x + slack && r.hi.y <= hi.y + slack;
  }
};

// The world rectangle a target's pressable area covers.
Rect hitRect(const platform::PointerTarget& t) {
  const glm::mat4 m = t.component()->transform().localToWorld();
  const glm::vec2 half = t.size() * 0.5f;
  Rect r;
  // All four corners are transformed because a rotation or mirroring can make any of them the
  // outermost. For a rotated target the result is the upright box around it.
  for (const glm::vec2 corner : {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(1, 1), glm::vec2(-1, 1)}) {
    const glm::vec2 p(m * glm::vec4(corner * half, 0.0f, 1.0f));
    r.lo = glm::min(r.lo, p);
    r.hi = glm::max(r.hi, p);
  }
  return r;
}

// The shortest gap between two rectangles, 0 when they touch or overlap. An axis on which they
// overlap adds nothing; 3 apart across and 4 apart upwards gives 5.
float distance(const Rect& a, const Rect& b) {
  const float dx = std::max({0.0f, a.lo.x - b.hi.x, b.lo.x - a.hi.x});
  const float dy = std::max({0.0f, a.lo.y - b.hi.y, b.lo.y - a.hi.y});
  return std::hypot(dx, dy);
}

std::string nameOf(const platform::PointerTarget& t) {
  const std::string binding = t.button ? t.button->binding() : t.toggle->handler;
  return binding + " (" + t.component()->gameObject().name + ")";
}

// Both conditions are needed: a caption on another sorting layer is held to the 12 px of ordinary
// text.
bool isSmallCaption(const platform::TextLabel& label) {
  const std::string& name = label.gameObject().name;
  return label.sortingLayer == "UI" && name.find("Caption") != std::string::npos;
}

// Fails naming every control and text of the scene that a thumb or an eye would miss.
void expectThumbSized(const platform::Scene& scene, const Phone& phone, const std::string& where) {
  SCOPED_TRACE(where + " at " + phone.name);
  const platform::ViewArea shown = scene.view.shownArea(phone.css);
  // CSS pixels per world unit, taking the tighter axis. If 10 x 20 units were shown on 390 x 844,
  // the ratios would be 39 and 42.2, and 39 would be used.
  const float px = std::min(static_cast<float>(phone.css.x) / shown.size.x, static_cast<float>(phone.css.y) / shown.size.y);
  const Rect screen{shown.center - shown.size * 0.5f, shown.center + shown.size * 0.5f};

  platform::PointerTargets list;
  list.build(scene);
  const auto& targets = list.targets();
  std::vector<std::size_t> reachable;
  for (std::size_t i = 0; i < targets.size(); ++i) {
    const Rect r = hitRect(targets[i]);
    // A tap-anywhere area (the count-up's skip) is no control with neighbours, and what lies
    // wholly under a later target cannot be reached at all.
    if (r.contains(screen)) continue;
    // Only a single later target covering the whole area drops this one; a partly covered control
    // is still measured. A full-screen area counts as a cover here although it is skipped as a
    // target itself, so controls beneath it are left out.
    const bool covered = std::any_of(targets.begin() + static_cast<std::ptrdiff_t>(i) + 1, targets.end(),
                                     [&](const platform::PointerTarget& above) { return hitRect(above).contains(r); });
    if (covered) continue;
    reachable.push_back(i);
    const glm::vec2 size = r.size() * px;
    EXPECT_TRUE(size.x >= kMinimumHit - kSlack && size.y >= kMinimumHit - kSlack)
        << nameOf(targets[i]) << ": hit area " << size.x << " x " << size.y << " px, at least 44 x 44";
    // The tolerance is one CSS pixel, turned back into world units.
    EXPECT_TRUE(screen.contains(r, 1.0f / px)) << nameOf(targets[i]) << ": its hit area reaches off the screen";
  }
  // Each pair is compared once. Overlapping areas have a gap of 0 and so fail too.
  for (std::size_t a = 0; a < reachable.size(); ++a) {
    for (std::size_t b = a + 1; b < reachable.size(); ++b) {
      const float gap = distance(hitRect(targets[reachable[a]]), hitRect(targets[reachable[b]])) * px;
      EXPECT_GE(gap, kMinimumGap - kSlack) << nameOf(targets[reachable[a]]) << " and " << nameOf(targets[reachable[b]])
                                           << ": " << gap << " px apart, at least 8";
    }
  }

  // Without this check and the count of texts below, a screen that came up empty would pass, as
  // the loops would have nothing to fail on.
  EXPECT_FALSE(targets.empty()) << "nothing to press";
  int texts = 0;
  for (const platform::TextLabel* label : scene.findComponents<platform::TextLabel>()) {
    if (!label->enabled()) continue;
    ++texts;
    const glm::vec3 scale = label->transform().lossyScale();
    // The scale's sign is dropped so that mirrored text still has a size. At 39 px per unit, a
    // font size of 0.4 scaled by 0.75 is 11.7 px: enough for a caption, too small for other text.
    const float size = label->fontSize * std::max(std::abs(scale.x), std::abs(scale.y)) * px;
    const float least = isSmallCaption(*label) ? kMinimumCaption : kMinimumText;
    EXPECT_GE(size, least - kSlack) << label->gameObject().name << " \"" << label->text << "\": text " << size
                                    << " px, at least " << least;
    // Only the label's position is tested, not the width of its text.
    const glm::vec2 at(label->transform().position());
    EXPECT_TRUE(screen.contains({at, at})) << label->gameObject().name << " \"" << label->text << "\" stands off the screen";
  }
  EXPECT_GT(texts, 0) << "nothing to read";
}

// A screen or window the player meets, and how to bring it up on a fresh game built for a size.
struct Sight {
  const char* name;
  std::function<void(HeadlessGame&)> show;
  // False gives the sight a plain HeadlessGame on the title scene, so its show function must not
  // call game().
  bool onGameScreen = true;
};

// Taps at the button's place on the screen instead of calling its handler, so a button that cannot
// be reached there fails. The target list is rebuilt on each call because the tap before may have
// opened or moved something. A failed ASSERT leaves only this function; the caller carries on.
void tap(HeadlessGame& g, const char* binding) {
  platform::PointerTargets list;
  list.build(g.stage.scene());
  platform::Button* button = query::button(g.stage.scene(), binding);
  ASSERT_NE(button, nullptr) << binding;
  ASSERT_TRUE(platform::tapAtPlaceOf({button, nullptr}, list)) << binding << " does not answer a tap";
}

// An unchecked downcast, valid only for sights with onGameScreen set, since the test builds a
// GameScreen for those alone.
GameScreen& game(HeadlessGame& g) { return static_cast<GameScreen&>(g); }

void showBox(HeadlessGame& g, const MessageBoxTexts& texts) {
  GameController& c = *game(g).controller;
  MessageBox::Show(*c.parts.windows.MBPrefab, *c.parts.windows.Holder, texts, [](int) {});
}

// Pages count from 1, the one Help opens on, so page 3 takes two presses of the arrow.
void showHelpPage(HeadlessGame& g, int page) {
  tap(g, "CLICK_Help");
  for (int i = 1; i < page; ++i) tap(g, "CLICK_PageOn");
}

// Plays one losing spin to its end first, so that a round has been played and the controls are
// back before the history is opened.
void showHistory(HeadlessGame& g) {
  GameScreen& s = game(g);
  s.force(s.noWin());
  tap(g, "CLICK_Spin");
  ASSERT_TRUE(g.runUntil([&] { return s.controlsEnabled(); }, 15.0));
  tap(g, "CLICK_History");
}

void showBigWin(HeadlessGame& g) {
  GameScreen& s = game(g);
  const int dog = s.symbol("hot_dog");
  // Hot dogs fill the middle row of all five reels; the cells above and below differ from reel to
  // reel.
  s.force({{0, dog, 1}, {1, dog, 2}, {2, dog, 3}, {3, dog, 4}, {4, dog, 0}});
  tap(g, "CLICK_Spin");
  platform::GameObject* window = s.controller->parts.bigWin.BigWinWindow;
  // Being active is not enough: the window is measured only once its scale has reached exactly 1.
  ASSERT_TRUE(g.runUntil([&] { return window->activeSelf() && window->transform().localScale.x == 1.0f; }, 15.0));
}

// Built on the first call, which comes while the tests are being registered, so it cannot depend
// on the initialization order of a global. An index names the same sight at registration and in
// the test body.
const std::vector<Sight>& sights() {
  static const std::vector<Sight> all{
      {"the title", [](HeadlessGame&) {}, false},
      {"the title's options", [](HeadlessGame& g) { tap(g, "BUTTON_CLICK_Options"); }, false},
      {"the title's first-play box",
       [](HeadlessGame& g) {
         TitleScreen& title = *g.stage.scene().findComponent<TitleScreen>();
         // The title has no GameController, so the box uses the title's own prefab and holder
         // instead of showBox.
         MessageBox::Show(*title.MBPrefab, *title.Holder, MessageBoxTexts::firstPlay(), [](int) {});
       },
       false},
      {"the game", [](HeadlessGame&) {}},
      {"the game's options", [](HeadlessGame& g) { tap(g, "CLICK_Options"); }},
      {"help, pays", [](HeadlessGame& g) { showHelpPage(g, 1); }},
      {"help, wild and scatters", [](HeadlessGame& g) { showHelpPage(g, 2); }},
      {"help, features", [](HeadlessGame& g) { showHelpPage(g, 3); }},
      {"help, paylines", [](HeadlessGame& g) { showHelpPage(g, 4); }},
      {"help, return to player", [](HeadlessGame& g) { showHelpPage(g, 5); }},
      {"history", showHistory},
      {"a box with two buttons", [](HeadlessGame& g) { showBox(g, MessageBoxTexts::rewardOffer()); }},
      {"a box with one button", [](HeadlessGame& g) { showBox(g, MessageBoxTexts::dailyBonus()); }},
      {"the reality check",
       [](HeadlessGame& g) { showBox(g, MessageBoxTexts::realityCheck("1 hour 30 minutes", "-12,345,678", "+1,234,567")); }},
      {"the big win", showBigWin},
      {"free spins",
       [](HeadlessGame& g) {
         GameScreen& s = game(g);
         s.force(s.scatters("free_spins", 3));
         tap(g, "CLICK_Spin");
         // Waits for the free spins text to appear, so that it is among the texts measured.
         ASSERT_TRUE(g.runUntil([&] { return s.controller->parts.texts.FreeSpinsText->gameObject().activeInHierarchy(); }, 15.0));
       }},
      {"the pick-a-batter game",
       [](HeadlessGame& g) {
         MiniGame& mini = *game(g).controller->parts.windows.Minigame;
         mini.gameObject().setActive(true);
         mini.Begin([](int) {}, 1);
       }},
      {"the ad bonus pick", [](HeadlessGame& g) { game(g).controller->parts.windows.AdBonus->Begin([](int) {}); }},
      {"the house ad", [](HeadlessGame& g) { HouseAdOverlay::create(g.stage.scene(), 5.0f, [](platform::AdResult) {}); }},
  };
  return all;
}

class ThumbSizes : public ::testing::TestWithParam<std::size_t> {};

TEST_P(ThumbSizes, EveryControlAndTextOnBothPhoneSizesBuiltForEitherAndTurned) {
  const Sight& sight = sights()[GetParam()];
  // Four measurements for each sight: built upright then turned, and built sideways then turned
  // back, each on a fresh game.
  for (const auto& [built, turned] : {std::pair{kPortrait, kLandscape}, std::pair{kLandscape, kPortrait}}) {
    SCOPED_TRACE(std::string("built at ") + built.name);
    std::unique_ptr<HeadlessGame> g;
    if (sight.onGameScreen) {
      g = std::make_unique<GameScreen>(devicePixels(built));
    } else {
      g = std::make_unique<HeadlessGame>();
      // Set before the scene is opened, so the title is built for this size and not adapted to it
      // afterwards.
      g->stage.setOutputSize(devicePixels(built));
      g->open(kTitleScene);
    }
    g->runFor(1.5);  // faded in
    sight.show(*g);
    g->runFor(1.5);  // opened
    expectThumbSized(g->stage.scene(), built, sight.name);
    g->stage.setOutputSize(devicePixels(turned));
    // One frame lets the layout follow the new size while the sight stays open.
    g->stage.frame(testing::kDt);
    expectThumbSized(g->stage.scene(), turned, std::string(sight.name) + ", turned");
  }
}

INSTANTIATE_TEST_SUITE_P(Sights, ThumbSizes, ::testing::Range<std::size_t>(0, sights().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                           std::string name;
                           // Test names may hold only letters, digits and underscores, so "help,
                           // pays" becomes "helppays". Names in the table must still differ once
                           // the other characters are dropped.
                           for (char ch : std::string(sights()[info.param].name)) {
                             if (std::isalnum(static_cast<unsigned char>(ch))) name += ch;
                           }
                           return name;
                         });

}  // namespace
}  // namespace velmora
