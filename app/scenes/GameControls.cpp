#include "app/scenes/GameControls.h"

#include "app/UiBuilder.h"
#include "app/scenes/GameArt.h"
#include "app/scenes/GameLayout.h"
#include "game/screens/ToggleLook.h"
#include "platform/CanvasGroup.h"
#include "game/hud/SessionFigures.h"
#include "game/hud/TurboMode.h"
#include "platform/Placement.h"
#include "platform/Scene.h"

namespace velmora {
namespace {

using platform::Pose;
using platform::ViewEdge;

constexpr const char* kLayer = "UI";
constexpr glm::vec4 kBar{0.04f, 0.08f, 0.19f, 1.0f};
// The bars reach from the cabinet's rims past the edge of any view, landscape or portrait.
constexpr float kBarReach = 12.0f;
constexpr float kIconSize = 0.9f;
constexpr float kSmallText = 0.28f;  // the least a line of text may be: 12 CSS px on a phone

// The bars draw over the reels' hidden rows and under the cabinet, whose crest stands on the
// top bar. `inner` is the edge on the cabinet's side.
platform::Image& bar(platform::GameObject& root, const char* name, float inner, bool above) {
  const float top = above ? inner + kBarReach : inner;
  const float bottom = above ? inner : inner - kBarReach;
  platform::Image& image = ui::image(root, name, platform::makeSprite("", {16.0f, top - bottom}, kBar),
                                     {0.0f, (top + bottom) / 2.0f}, layout::kOverReels);
  image.sortingOrder = layout::kBarOrder;
  ui::image(image.gameObject(), "Edge", platform::makeSprite("", {16.0f, 0.05f}, art::kGold),
            {0.0f, inner - (top + bottom) / 2.0f}, layout::kOverReels)
      .sortingOrder = layout::kBarOrder + 1;
  return image;
}

platform::Button& iconButton(platform::GameObject& parent, const char* name, const char* handler,
                             const char* art, glm::vec2 at, float size, std::function<void()> onClick,
                             const Pose& portrait) {
  platform::Button& b = ui::button(parent, name, handler, "", at, art::game(art, {size, size}, art::kRed),
                                   std::move(onClick), kLayer);
  platform::placeInPortrait(b.gameObject(), portrait);
  return b;
}

// A plaque with a label on it; the label's object is named after the controller's field.
platform::TextLabel& plaque(platform::GameObject& parent, const char* name, glm::vec2 at, glm::vec2 size,
                            float fontSize, glm::vec2 portraitAt, glm::vec2 portraitSize) {
  platform::Image& panel = ui::image(parent, std::string(name) + "Panel", art::game("info_panel.svg", size), at, kLayer);
  platform::placeInPortrait(panel.gameObject(), Pose(portraitAt, ViewEdge::Bottom).withSize(portraitSize));
  platform::TextLabel& label =
      ui::label(parent, name, "", at, {fontSize, size - glm::vec2(0.2f, 0.1f), art::kCream}, kLayer);
  platform::placeInPortrait(label.gameObject(),
                            Pose(portraitAt, ViewEdge::Bottom).withSize(portraitSize - glm::vec2(0.2f, 0.1f)));
  return label;
}

// The top band is the backdrop of the machine's HUD strip, which covers the reels' hidden
// top row. In landscape the tickets, the free-spin panel and the countdown stand left of the
// cabinet, the help, options, history and quit buttons right of it; in portrait the buttons
// take the top row, and the tickets and the free-spin panel stand over the controls. The caption
// stays on the cabinet's lower rim.
void buildSides(platform::GameObject& root, GameController& c) {
  bar(root, "TopBar", layout::kTopBarBottom, true);

  platform::GameObject& tickets =
      ui::image(root, "TicketsPanel", art::game("tickets_panel.svg", {2.75f, 0.72f}, art::kRed),
                {layout::kLeftColumn, 2.1f}, kLayer)
          .gameObject();
  platform::placeInPortrait(tickets, Pose({layout::kPortraitLeft, -4.35f}, ViewEdge::Bottom));
  c.parts.texts.TicketsText = &ui::label(root, "TicketsText", "", {layout::kLeftColumn + 0.42f, 2.1f},
                             {0.4f, {1.8f, 0.55f}, art::kWhite, platform::TextAlign::Center, true}, kLayer);
  platform::placeInPortrait(c.parts.texts.TicketsText->gameObject(),
                            Pose({layout::kPortraitLeft + 0.42f, -4.35f}, ViewEdge::Bottom));

  platform::GameObject& panel =
      ui::image(root, "FreeSpinsPanel", art::game("freespin_panel.svg", {2.75f, 0.6f}, {0.35f, 0.2f, 0.6f, 1.0f}),
                {layout::kLeftColumn, 1.15f}, kLayer)
          .gameObject();
  platform::placeInPortrait(panel, Pose({layout::kPortraitRight, -4.35f}, ViewEdge::Bottom));
  c.parts.texts.FreeSpinsText = &ui::label(panel, "FreeSpinsText", "", {0.3f, 0.0f},
                               {kSmallText, {2.0f, 0.45f}, art::kWhite, platform::TextAlign::Center, true}, kLayer);

  c.parts.texts.NextBonusText = &ui::label(root, "NextBonusText", "", {layout::kLeftColumn, -2.3f},
                               {kSmallText, {2.9f, 0.6f}, art::kCream}, kLayer);
  c.parts.texts.NextBonusText->wrap = true;
  platform::placeInPortrait(c.parts.texts.NextBonusText->gameObject(),
                            Pose({layout::kPortraitLeft, -3.45f}).withSize({4.2f, 0.4f}));

  // The caption and its bar fade together.
  c.parts.texts.LineWinText = &ui::label(root, "LineWinText", "", {0.0f, -2.68f},
                             {0.4f, {7.0f, 0.55f}, art::kGold, platform::TextAlign::Center, true}, kLayer);
  c.parts.texts.LineWinText->gameObject().addComponent<platform::CanvasGroup>();
  ui::image(c.parts.texts.LineWinText->gameObject(), "CaptionBar", art::game("caption_bar.svg", {7.2f, 0.6f}), {0.0f, 0.0f},
            kLayer)
      .sortingOrder = -1;

  // Two by two beside the cabinet, far enough apart for a thumb; a row along the top in portrait.
  const float near = layout::kRightColumn - 0.65f, far = layout::kRightColumn + 0.65f;
  const float y = 2.1f, below = 0.8f;
  const float row = layout::kPortraitTopRow;
  c.parts.buttons.ButtonHelp = &iconButton(root, "ButtonHelp", "CLICK_Help", "help.svg", {near, y}, kIconSize,
                             [&c] { c.CLICK_Help(); }, Pose({1.35f, row}, ViewEdge::Top))
                      .gameObject();
  iconButton(root, "ButtonOptions", "CLICK_Options", "options.svg", {far, y}, kIconSize, [&c] { c.CLICK_Options(); },
             Pose({3.85f, row}, ViewEdge::Top));
  iconButton(root, "ButtonQuit", "CLICK_Quit", "quit.svg", {far, below}, kIconSize, [&c] { c.CLICK_Quit(); },
             Pose({-3.85f, row}, ViewEdge::Top));
  c.parts.buttons.ButtonHistory = &iconButton(root, "ButtonHistory", "CLICK_History", "history.svg", {near, below},
                                kIconSize, [&c] { c.CLICK_History(); }, Pose({2.6f, row}, ViewEdge::Top))
                         .gameObject();
}

// The turbo switch between auto spin and the spin button; under auto spin in portrait.
void buildTurbo(platform::GameObject& root, TurboMode& turbo) {
  constexpr glm::vec2 kAt{4.6f, layout::kBottomRow};
  constexpr glm::vec2 kPortraitAt{2.45f, layout::kPortraitSpinRow - 0.7f};
  platform::SpriteRef off = art::game("turbo_off.svg", {1.15f, 0.46f}, {0.45f, 0.45f, 0.5f, 1.0f});
  platform::Image& image = ui::image(root, "TurboSpin", off, kAt, kLayer);
  platform::placeInPortrait(image.gameObject(), Pose(kPortraitAt, ViewEdge::Bottom));
  auto& toggle = image.gameObject().addComponent<platform::Toggle>();
  toggle.size = off->size;
  toggle.minimumHit = glm::vec2(ui::kThumb);
  toggle.handler = "SELECT_Turbo";
  toggle.onValueChanged = [&turbo](bool on) { turbo.SELECT_Turbo(on); };
  auto& look = image.gameObject().addComponent<ToggleLook>();
  look.on = art::game("turbo_on.svg", off->size, art::kGold);
  look.off = std::move(off);
  platform::TextLabel& caption =
      ui::label(root, "TurboCaption", "TURBO", {kAt.x, kAt.y + 0.42f}, {0.26f, {1.2f, 0.3f}, art::kGold}, kLayer);
  platform::placeInPortrait(caption.gameObject(), Pose({kPortraitAt.x + 1.2f, kPortraitAt.y}, ViewEdge::Bottom));
  turbo.Switch = &toggle;
}

// Invisible, over the screen's controls and under its windows: while a count-up runs a tap
// anywhere (a locked spin button included) finishes it.
void buildSkipArea(platform::GameObject& root, GameController& c) {
  platform::Button& area = ui::button(root, "SkipArea", "CLICK_Skip", "", {0.0f, 0.0f},
                                      platform::makeSprite("", ui::kCoversAnyView, glm::vec4(0.0f)), [&c] { c.CLICK_Skip(); },
                                      kLayer);
  area.gameObject().getComponent<platform::Image>()->sortingOrder = 1000;
  area.gameObject().setActive(false);
  c.parts.buttons.SkipArea = &area.gameObject();
}

// Landscape: one row along the bottom bar. Portrait: the plaques over the controls, and at the
// bottom the bet either side of its plaque, the spin button in the middle, auto spin and turbo
// right of it.
void buildBottomBar(platform::GameObject& root, GameController& c) {
  bar(root, "BottomBar", layout::kBottomBarTop, false);
  const float y = layout::kBottomRow;
  const float spinRow = layout::kPortraitSpinRow;

  c.parts.buttons.Button_LowerBet = &iconButton(root, "Button_LowerBet", "CLICK_LowerBet", "bet_down.svg", {-7.3f, y},
                                  kIconSize, [&c] { c.CLICK_LowerBet(); }, Pose({-3.9f, spinRow}, ViewEdge::Bottom));
  platform::TextLabel& caption =
      ui::label(root, "BetCaption", "BET / LINE", {-6.15f, y + 0.5f}, {0.26f, {1.8f, 0.3f}, art::kGold}, kLayer);
  platform::placeInPortrait(caption.gameObject(), Pose({-2.85f, spinRow + 0.75f}, ViewEdge::Bottom));
  c.parts.texts.BetText = &plaque(root, "BetText", {-6.15f, y}, {1.5f, 0.6f}, 0.4f, {-2.85f, spinRow}, {1.05f, 0.6f});
  c.parts.buttons.Button_RaiseBet = &iconButton(root, "Button_RaiseBet", "CLICK_RaiseBet", "bet_up.svg", {-5.0f, y},
                                  kIconSize, [&c] { c.CLICK_RaiseBet(); }, Pose({-1.8f, spinRow}, ViewEdge::Bottom));

  c.parts.texts.TotalBetText =
      &plaque(root, "TotalBetText", {-2.7f, y}, {2.9f, 0.7f}, 0.32f, {layout::kPortraitLeft, -5.35f}, {4.2f, 0.7f});
  c.parts.texts.LastWinText =
      &plaque(root, "LastWinText", {0.45f, y}, {2.9f, 0.7f}, 0.32f, {layout::kPortraitRight, -5.35f}, {4.2f, 0.7f});

  platform::SpriteRef autoOff = art::game("auto_off.svg", {1.75f, 0.7f}, {0.45f, 0.45f, 0.5f, 1.0f});
  platform::Image& autoImage = ui::image(root, "AutoSpin", autoOff, {2.95f, y}, kLayer);
  platform::placeInPortrait(autoImage.gameObject(), Pose({2.85f, spinRow + 0.55f}, ViewEdge::Bottom));
  auto& toggle = autoImage.gameObject().addComponent<platform::Toggle>();
  toggle.size = autoOff->size;
  toggle.minimumHit = glm::vec2(ui::kThumb);
  toggle.handler = "CLICK_AutoSpin";
  toggle.onValueChanged = [&c](bool) { c.CLICK_AutoSpin(); };
  auto& look = autoImage.gameObject().addComponent<ToggleLook>();
  look.on = art::game("auto_on.svg", autoOff->size, {0.15f, 0.6f, 0.3f, 1.0f});
  look.off = std::move(autoOff);
  c.parts.buttons.AutoSpin = &toggle;

  c.parts.buttons.ButtonSpin = &iconButton(root, "ButtonSpin", "CLICK_Spin", "spin.svg", {6.55f, -3.5f}, 1.6f,
                             [&c] { c.PRESS_Spin(); },
                             Pose({0.0f, spinRow}, ViewEdge::Bottom).withSize({2.1f, 2.1f}))
                      .gameObject();
}

}  // namespace

// Small, under the help, options and quit buttons (over the controls in portrait): the
// session's time, spins, result of play and bonuses received, on three lines.
void buildSessionFigures(platform::GameObject& root, GameController& c) {
  auto& figures = root.addComponent<SessionFigures>();
  figures.SlotGame = c.parts.SlotGame;
  figures.SessionText = &ui::label(root, "SessionText", "", {layout::kRightColumn, -1.9f},
                                   {kSmallText, {2.9f, 0.9f}, art::kCream}, kLayer);
  figures.SessionText->wrap = true;
  platform::placeInPortrait(figures.SessionText->gameObject(),
                            Pose({layout::kPortraitRight, -3.5f}).withSize({4.2f, 0.6f}));
}

// The layout's world coordinates are used as positions under root, so root has to stand unscaled
// at the origin for the controls to line up with the machine.
void buildGameControls(platform::GameObject& root, GameController& controller, TurboMode& turbo) {
  buildSides(root, controller);
  buildSessionFigures(root, controller);
  buildBottomBar(root, controller);
  buildTurbo(root, turbo);
  buildSkipArea(root, controller);
}

}  // namespace velmora
