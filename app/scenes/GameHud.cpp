/*
 * Builds the HUD strip above the reels and ties it to its machine. The HudReadouts component on
 * the strip's root collects pointers to the labels, the jackpot meters and the levelling
 * component, while the machine object gains the feature rules, which use the same jackpot meters,
 * and the win animations. HUD parts and button states are linked to the machine by its name, so
 * the machine must be named before any of these functions is called. The attach functions do the
 * same for buttons that were built elsewhere.
 */
#include "app/scenes/GameHud.h"

#include <array>
#include <string>

#include "app/Art.h"
#include "app/UiBuilder.h"
#include "game/progress/Leveling.h"
#include "game/progress/JackpotMeters.h"
#include "game/controller/GameFeatures.h"
#include "game/effects/WinAnimations.h"
#include "game/hud/HudReadouts.h"
#include "app/scenes/GameLayout.h"
#include "platform/Image.h"
#include "platform/Placement.h"

namespace velmora {
namespace {

using platform::Pose;
using platform::ViewEdge;

constexpr const char* kLayer = "UI";
// The strip's parts are placed relative to this point. The root gets no portrait pose, so portrait
// heights have to subtract its y as well.
constexpr glm::vec2 kRoot{0.0f, 4.0f};
constexpr float kMeterWidth = 2.6f;
constexpr float kMeterHeight = 0.16f;
constexpr glm::vec4 kTrack{0.02f, 0.04f, 0.10f, 0.85f};

platform::SpriteRef gameArt(const std::string& file, glm::vec2 size, glm::vec4 fallback) {
  return platform::makeSprite("art/game/" + file, size, fallback);
}

ui::LabelStyle style(float fontSize, glm::vec2 box, glm::vec4 color,
                     platform::TextAlign align = platform::TextAlign::Center, bool bold = false) {
  return {fontSize, box, color, align, bold};
}

// Where the strip's parts stand in portrait, relative to the strip's root as in landscape: the
// level beside the quit button on the top row (keeping to the top edge), the jackpots and the
// figures over the cabinet.
constexpr glm::vec2 kPortraitLevel{-2.45f, layout::kPortraitTopRow + 0.15f - kRoot.y};
// Written as a screen height less the root's: 5.15 - 4 = 1.15 for the jackpots, and 4.25 - 4 =
// 0.25 for the figures below.
constexpr float kPortraitJackpots = 5.15f - kRoot.y;
constexpr float kPortraitJackpotPitch = 2.95f;
constexpr float kPortraitStats = 4.25f - kRoot.y;
constexpr float kPortraitStatsPitch = 2.2f;

void place(platform::TextLabel& label, const Pose& portrait) { platform::placeInPortrait(label.gameObject(), portrait); }

// A label that starts empty, for a readout to fill; order 1 keeps it in front of the panel it
// stands on, which is left at its default order.
platform::TextLabel& value(platform::GameObject& root, std::string name, glm::vec2 pos, const ui::LabelStyle& s) {
  platform::TextLabel& l = ui::label(root, std::move(name), "", pos, s, kLayer);
  l.sortingOrder = 1;
  return l;
}

platform::TextLabel& caption(platform::GameObject& root, std::string name, std::string text, glm::vec2 pos,
                             const ui::LabelStyle& s) {
  platform::TextLabel& l = ui::label(root, std::move(name), std::move(text), pos, s, kLayer);
  l.sortingOrder = 1;
  return l;
}

// "LEVEL 3" and the meter under it, left-anchored so that it fills to the right.
Leveling& buildLevel(platform::GameObject& root, HudReadouts& gui) {
  place(caption(root, "HudLevelCaption", "LEVEL", {-6.9f, 0.15f},
                style(0.26f, {1.2f, 0.35f}, art::kGold, platform::TextAlign::Center, true)),
        Pose(kPortraitLevel, ViewEdge::Top));
  gui.level = &value(root, "level", {-5.8f, 0.15f}, style(0.34f, {1.0f, 0.4f}, art::kWhite, platform::TextAlign::Center, true));
  place(*gui.level, Pose(kPortraitLevel + glm::vec2(1.1f, 0.0f), ViewEdge::Top));

  const glm::vec2 meterAt{-6.3f, -0.25f};
  const glm::vec2 portraitMeterAt = kPortraitLevel + glm::vec2(0.55f, -0.4f);
  platform::Image& track =
      ui::image(root, "xpMeterTrack", platform::makeSprite("", {kMeterWidth, kMeterHeight}, kTrack), meterAt, kLayer);
  platform::placeInPortrait(track.gameObject(), Pose(portraitMeterAt, ViewEdge::Top));
  platform::GameObject& meter = root.scene().createObject("xpMeter", &root);
  // The meter's origin is the left end of the track, not its middle: -6.3 - 1.3 = -7.6. The
  // portrait pose makes the same shift, and both must follow if the width changes.
  meter.transform().localPosition = {meterAt.x - kMeterWidth / 2.0f, meterAt.y, 0.0f};
  platform::placeInPortrait(meter, Pose({portraitMeterAt.x - kMeterWidth / 2.0f, portraitMeterAt.y}, ViewEdge::Top));
  // Starts empty. Only x is scaled, so the bar keeps its height as it grows.
  meter.transform().localScale = {0.0f, 1.0f, 1.0f};
  // Set half a width to the right, the fill has its left edge on the meter's origin, so scaling
  // the meter stretches it rightwards only. At x scale 0.5 it covers -7.6 to -6.3, the left half
  // of the track.
  ui::image(meter, "xpMeterFill", platform::makeSprite("", {kMeterWidth, kMeterHeight}, art::kGold),
            {kMeterWidth / 2.0f, 0.0f}, kLayer)
      .sortingOrder = 1;
  // Sits on the scaled object itself and also gets it as xpMeter; the track is a sibling, so it
  // never shrinks with the fill.
  auto& leveling = meter.addComponent<Leveling>();
  leveling.xpMeter = &meter;
  return leveling;
}

void buildJackpots(platform::GameObject& root, HudReadouts& gui) {
  // Addresses of the HUD's pointer fields, in the order of the loop: index 0 is the meter for 5
  // symbols, index 2 the one for 7. Reordering them would show amounts under the wrong caption.
  const std::array<platform::TextLabel**, 3> labels{&gui.scatter5, &gui.scatter6, &gui.scatter7};
  for (int i = 0; i < 3; ++i) {
    const std::string symbols = std::to_string(i + 5);
    // A little left of the reels' middle, which leaves the figures at the right their room.
    const float x = 3.0f * static_cast<float>(i - 1) - 0.3f;
    const float portraitX = kPortraitJackpotPitch * static_cast<float>(i - 1);
    // Landscape centres are -3.3, -0.3 and 2.7. The last panel ends at 2.7 + 1.3 = 4.0, only 0.15
    // short of the figures' panel, which begins at 6.05 - 1.9 = 4.15, so there is no room to widen
    // either.
    platform::Image& panel =
        ui::image(root, "JackpotPanel" + symbols, gameArt("info_panel.svg", {2.6f, 0.65f}, art::kNavy), {x, -0.1f}, kLayer);
    platform::placeInPortrait(panel.gameObject(), Pose({portraitX, kPortraitJackpots}));
    place(caption(root, "JackpotCaption" + symbols, symbols + " JACKPOT", {x, 0.33f},
                  style(0.26f, {2.6f, 0.3f}, art::kGold, platform::TextAlign::Center, true)),
          Pose({portraitX, kPortraitJackpots + 0.45f}));
    platform::TextLabel& amount =
        value(root, "scatter" + symbols, {x, -0.1f}, style(0.32f, {2.4f, 0.5f}, art::kWhite, platform::TextAlign::Center, true));
    place(amount, Pose({portraitX, kPortraitJackpots}));
    *labels[static_cast<std::size_t>(i)] = &amount;
  }
}

// Four rows of caption and value at the right end of the strip, on a panel like the jackpots',
// the values in the same bold white, right-aligned as a column of figures. In portrait, four
// columns across one panel, each caption over its value.
void buildStats(platform::GameObject& root, HudReadouts& gui) {
  // One figure: its caption, the object names of both labels, and the HUD field that receives the
  // value label.
  struct Row {
    const char* caption;
    const char* captionName;
    const char* name;
    platform::TextLabel** label;
  };
  const std::array<Row, 4> rows{{{"BET", "HudBetCaption", "bet", &gui.bet},
                                 {"LINES", "HudLinesCaption", "lines", &gui.lines},
                                 {"WON", "HudWonCaption", "won", &gui.won},
                                 {"CREDITS", "HudCreditsCaption", "credits", &gui.credits}}};
  platform::Image& panel =
      ui::image(root, "HudStatsPanel", gameArt("info_panel.svg", {3.8f, 1.5f}, art::kNavy), {6.05f, -0.28f}, kLayer);
  platform::placeInPortrait(panel.gameObject(), Pose({0.0f, kPortraitStats}).withSize({8.8f, 0.8f}));
  for (std::size_t r = 0; r < rows.size(); ++r) {
    // Rows run downwards at 0.22, -0.11, -0.44 and -0.77, all within the panel, which reaches from
    // 0.47 to -1.03.
    const float y = 0.22f - 0.33f * static_cast<float>(r);
    // The right edge the column's caption and value share in portrait.
    const float right = kPortraitStatsPitch * (static_cast<float>(r) - 1.5f) + 0.8f;
    // In portrait the shared right edges are -2.5, -0.3, 1.9 and 4.1. Each label's centre is that
    // edge less half its own box width, 0.65 for the caption and 0.9 for the value, so the two
    // line up despite their different widths.
    place(caption(root, rows[r].captionName, rows[r].caption, {5.1f, y},
                  style(0.26f, {1.3f, 0.3f}, art::kGold, platform::TextAlign::Right, true)),
          Pose({right - 0.65f, kPortraitStats + 0.16f}));
    *rows[r].label = &value(root, rows[r].name, {6.75f, y}, style(0.28f, {1.8f, 0.3f}, art::kWhite, platform::TextAlign::Right, true));
    // Reads the label back through the field just set, so it must come after that assignment.
    place(**rows[r].label, Pose({right - 0.9f, kPortraitStats - 0.16f}));
  }
}

template <class State>
State& attachState(platform::GameObject& button, const platform::GameObject& machine) {
  auto& state = button.addComponent<State>();
  state.machineName = machine.name;
  return state;
}

// Both states show the button's own image (there is no disabled bet art).
template <class State>
State& attachBetState(platform::GameObject& button, const platform::GameObject& machine) {
  auto& state = attachState<State>(button, machine);
  // A button without an image still gets its state component, but both sprites are left unset.
  if (const platform::Image* image = button.getComponent<platform::Image>()) {
    state.enabledSprite = image->sprite;
    state.disabledSprite = image->sprite;
  }
  return state;
}

}  // namespace

platform::GameObject& buildHud(platform::Scene& scene, platform::GameObject& machine,
                               const slots::FeatureRules& features) {
  platform::GameObject* hud = nullptr;
  // The callback fills the local pointer by reference, so it has to finish before the function
  // returns the object.
  scene.build([&](platform::Scene& s) {
    hud = &s.createObject("SunportHUD");
    hud->transform().localPosition = glm::vec3(kRoot, 0.0f);
    auto& gui = hud->addComponent<HudReadouts>();
    auto& scatters = hud->addComponent<JackpotMeters>();
    // Takes the jackpot definitions from the same feature rules that the machine's GameFeatures
    // receives below, so the meters and the awards work from one set.
    scatters.definition = features.jackpots;
    gui.scatters = &scatters;
    gui.leveling = &buildLevel(*hud, gui);
    buildJackpots(*hud, gui);
    buildStats(*hud, gui);
    gui.winReadout = &value(*hud, "winReadout", {0.0f, -0.72f}, style(0.28f, {9.0f, 0.35f}, art::kCream));

    gui.machineName = machine.name;
    scatters.machineName = machine.name;
    // Goes through the pointer that buildLevel's result set above, so it cannot move ahead of that
    // call.
    gui.leveling->machineName = machine.name;

    // The game's pricing of the jackpots and its awards, and the symbols' win animations.
    auto& rules = machine.addComponent<GameFeatures>();
    rules.rules = features;
    // The very component the HUD reads, not a second set of meters, so what is shown and what is
    // awarded stay the same amounts.
    rules.jackpots = &scatters;
    machine.addComponent<WinAnimations>();
  });
  return *hud;
}

SpinButton& attachSpinButtonState(platform::GameObject& button, const platform::GameObject& machine) {
  auto& state = attachState<SpinButton>(button, machine);
  const platform::Image* image = button.getComponent<platform::Image>();
  // Takes the size the button was built with, or 2 by 2 units if it has no image. All three
  // sprites share it, so changing state does not change the button's size.
  const glm::vec2 size = image ? image->size : glm::vec2(2.0f);
  state.enabledSprite = gameArt("spin.svg", size, art::kGold);
  state.disabledSprite = gameArt("spin_disabled.svg", size, {0.5f, 0.5f, 0.5f, 1.0f});
  state.stopSprite = gameArt("spin_stop.svg", size, art::kRed);
  return state;
}

BetButton& attachBetButtonState(platform::GameObject& button, const platform::GameObject& machine) {
  return attachBetState<BetButton>(button, machine);
}

MaxBetButton& attachMaxBetButtonState(platform::GameObject& button, const platform::GameObject& machine) {
  return attachBetState<MaxBetButton>(button, machine);
}

}  // namespace velmora
