/*
 * Assembles what the preview shows: the machine, a cabinet behind its reels, and a readout panel
 * over them. The machine is built first because PreviewLayout measures its reels, and that layout
 * then sets the camera and places the rest. Cabinet parts sit in world units, while the panel
 * hangs from one object scaled by the layout's zoom, so its children are placed in design units.
 * The director is created before the panel, since buildHud stores the labels, button and art in it
 * for later updates.
 */
#include "tools/PreviewScene.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/machinefile/MachineBuilder.h"
#include "engine/machine/Slot.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/SpriteRenderer.h"
#include "platform/Stage.h"
#include "platform/TextLabel.h"
#include "tools/PreviewDirector.h"
#include "tools/PreviewLayout.h"

namespace slotsim {
namespace {

constexpr glm::vec4 kNavy{0.043f, 0.086f, 0.2f, 1.0f};
constexpr glm::vec4 kWell{0.02f, 0.043f, 0.12f, 1.0f};
constexpr glm::vec4 kGold{0.95f, 0.71f, 0.2f, 1.0f};
constexpr glm::vec4 kChalk{0.96f, 0.95f, 0.91f, 1.0f};
constexpr glm::vec4 kClear{0.0f, 0.0f, 0.0f, 0.0f};  // a frame that fails to load draws nothing

// Half the design's 16 x 9 size, so the view runs from -8 to 8 across and from -4.5 to 4.5 up,
// with 0 at its centre.
constexpr float kHalfHeight = PreviewLayout::kDesignSize.y * 0.5f;
constexpr float kHalfWidth = PreviewLayout::kDesignSize.x * 0.5f;
// The bars reach a little past the view, so no hairline of the reels shows at the edge.
constexpr float kBarOverhang = 0.1f;
constexpr float kRimHeight = 0.05f;
constexpr float kSpinSize = 1.3f;

// The position is relative to the parent and takes on its scale: design units under the Hud
// object, world units under the Cabinet.
platform::GameObject& child(platform::GameObject& parent, std::string name, glm::vec2 at) {
  platform::GameObject& o = parent.scene().createObject(std::move(name), &parent);
  o.transform().localPosition = glm::vec3(at, 0.0f);
  return o;
}

void sprite(platform::GameObject& o, std::string file, glm::vec2 size, glm::vec4 fallback, const char* layer, int order) {
  auto& r = o.addComponent<platform::SpriteRenderer>();
  r.sprite = platform::makeSprite(std::move(file), size, fallback);
  r.sortingLayer = layer;
  r.sortingOrder = order;
}

platform::Image& image(platform::GameObject& o, platform::SpriteRef art, glm::vec2 size, int order) {
  auto& i = o.addComponent<platform::Image>();
  i.sprite = std::move(art);
  i.size = size;
  i.sortingOrder = order;
  return i;
}

// The box height follows the font, so a size of 0.42 gets a box about 0.5 high. Sorting order 2
// puts the text above the bars at 0 and their rims at 1.
platform::TextLabel& label(platform::GameObject& parent, std::string name, glm::vec2 at, float width,
                           platform::TextAlign align, float fontSize, glm::vec4 colour) {
  auto& l = child(parent, std::move(name), at).addComponent<platform::TextLabel>();
  l.box = {width, fontSize * 1.2f};
  l.align = align;
  l.fontSize = fontSize;
  l.color = colour;
  l.bold = true;
  l.sortingOrder = 2;
  return l;
}

// A bar from design height `from` to `to`, with a gold rim along its edge at `from`.
void bar(platform::GameObject& hud, std::string name, float from, float to) {
  // The bottom bar runs downwards, from a higher `from` to a lower `to`, so the difference can be
  // negative.
  const float height = std::abs(to - from);
  platform::GameObject& o = child(hud, std::move(name), {0.0f, (from + to) * 0.5f});
  image(o, platform::makeSprite("", {1.0f, 1.0f}, kNavy), {2.0f * kHalfWidth + kBarOverhang, height}, 0);
  // The rim is a child of the bar, so its height is measured from the bar's centre. A bar from 3.5
  // to 4.6 is centred on 4.05 and has its rim at -0.55; one from -2.7 to -4.6 has it at 0.95,
  // again on the edge facing the reels.
  const float rimY = from - (from + to) * 0.5f;
  image(child(o, "Rim", {0.0f, rimY}), platform::makeSprite("", {1.0f, 1.0f}, kGold),
        {2.0f * kHalfWidth + kBarOverhang, kRimHeight}, 1);
}

// The frame, well and background picture share one sorting layer, so their orders decide what
// covers what: background 0, well 1, frame 2. The column positions and sizes are already in world
// units, so the cabinet object stays unscaled.
void buildCabinet(platform::Scene& scene, const PreviewLayout& layout) {
  platform::GameObject& cabinet = scene.createObject("Cabinet");
  for (std::size_t i = 0; i < layout.columns.size(); ++i) {
    const PreviewLayout::Column& c = layout.columns[i];
    platform::GameObject& reel = child(cabinet, "ReelFrame" + std::to_string(i + 1), c.center);
    // Behind the cells: a dark well, and the frame round it. The bars cover the frame's top and
    // bottom, and with them the cells moving in and out of the opening.
    sprite(reel, "art/machine/reel_frame.svg", c.frameSize, kClear, "Background", 2);
    sprite(child(reel, "Well", {0.0f, 0.0f}), "", c.openingSize, kWell, "Background", 1);
  }
}

void buildHud(platform::Scene& scene, const PreviewLayout& layout, const slots::MachineDefinition& machine,
              PreviewDirector& director) {
  platform::GameObject& hud = scene.createObject("Hud");
  // Placing the panel at the view's centre and scaling it by the zoom is the same mapping as
  // PreviewLayout::toWorld, so it fills the screen in the same way whatever the machine's size.
  hud.transform().localPosition = glm::vec3(layout.viewCenter, 0.0f);
  hud.transform().localScale = glm::vec3(layout.zoom, layout.zoom, 1.0f);
  sprite(child(hud, "Background", {0.0f, 0.0f}), "art/machine/background.svg", PreviewLayout::kDesignSize, kNavy,
         "Background", 0);

  const float top = kHalfHeight + kBarOverhang;
  bar(hud, "TopBar", layout.windowTop, top);
  bar(hud, "BottomBar", layout.windowBottom, -top);
  // Text rows are centred on the visible part of each bar, leaving out the overhang. When the
  // reels fill the window's height, windowTop is 3.5 and windowBottom -2.7, which puts the rows at
  // 4.0 and -3.6.
  const float topRow = (layout.windowTop + kHalfHeight) * 0.5f;
  const float bottomRow = (layout.windowBottom - kHalfHeight) * 0.5f;

  label(hud, "MachineName", {-4.6f, topRow}, 6.0f, platform::TextAlign::Left, 0.42f, kGold).text = machine.name;
  director.winText = &label(hud, "WinText", {0.0f, topRow}, 8.0f, platform::TextAlign::Center, 0.34f, kChalk);
  director.linesText = &label(hud, "LinesText", {4.9f, topRow}, 5.4f, platform::TextAlign::Right, 0.34f, kChalk);
  director.creditsText = &label(hud, "CreditsText", {-4.6f, bottomRow}, 6.0f, platform::TextAlign::Left, 0.42f, kChalk);
  director.lastWinText = &label(hud, "LastWinText", {0.6f, bottomRow}, 5.0f, platform::TextAlign::Left, 0.42f, kGold);
  label(hud, "SpinHint", {4.0f, bottomRow}, 2.6f, platform::TextAlign::Right, 0.26f, kChalk).text = "SPACE TO SPIN";

  // The art must be made before the button's image below, which starts with spinArt. From then on
  // refreshReadouts swaps the three as the slot's state changes.
  director.spinArt = platform::makeSprite("art/game/spin.svg", {1.0f, 1.0f}, kGold);
  director.stopArt = platform::makeSprite("art/game/spin_stop.svg", {1.0f, 1.0f}, kGold);
  director.lockedArt = platform::makeSprite("art/game/spin_disabled.svg", {1.0f, 1.0f}, kChalk);
  // Leaves a margin of 0.3 at the right edge: 8 - 0.3 - 0.65 puts the button's centre at 7.05.
  const float spinX = kHalfWidth - 0.3f - kSpinSize * 0.5f;
  platform::GameObject& spin = child(hud, "ButtonSpin", {spinX, bottomRow});
  director.spinButton = &image(spin, director.spinArt, {kSpinSize, kSpinSize}, 2);
  auto& button = spin.addComponent<platform::Button>();
  button.size = {kSpinSize, kSpinSize};
  // The same name the Space key is mapped to in previewMachine; changing one without the other
  // would cut the key off from the button.
  button.handler = "CLICK_Spin";
  // Holds the director by reference, so the director has to outlive any click on this button. Both
  // are made in the same scene.
  button.onClick = [&director] { director.spin(); };
}

}  // namespace

// Returns the director on success, or a null director with the reason. On failure the machine's
// object has already been added to the scene, so the caller should give the scene up, as
// previewMachine does by returning.
PreviewBuild buildPreviewScene(platform::Scene& scene, const slots::MachineDefinition& machine,
                               const PreviewSettings& settings) {
  platform::GameObject& object = slots::buildMachine(scene, machine);
  auto& slot = *object.getComponent<slots::Slot>();
  const std::optional<PreviewLayout> layout = PreviewLayout::fit(slot);
  if (!layout) {
    return {nullptr, "the reels could not be laid out: the first symbol needs a template with a sprite to measure a "
                     "cell by, and every symbol the reels show needs a template"};
  }
  scene.view = layout->view(kNavy);
  buildCabinet(scene, *layout);

  auto& director = scene.createObject("Preview").addComponent<PreviewDirector>();
  director.slot = &slot;
  director.firstGrid = settings.firstGrid;
  // The setting counts from now, while the director compares against the stage's clock: 2 seconds
  // asked for at stage time 0.5 becomes 2.5.
  if (settings.spinAt) director.spinAt = scene.stage().time() + *settings.spinAt;
  buildHud(scene, *layout, machine, director);
  return {&director, {}};
}

}  // namespace slotsim
