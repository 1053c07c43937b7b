#include "app/scenes/GameControls.h"

#include "app/UiBuilder.h"
#include "app/scenes/GameArt.h"
#include "app/scenes/GameLayout.h"
#include "game/screens/ToggleLook.h"
#include "platform/CanvasGroup.h"
#include "game/hud/SessionFigures.h"
#include "game/hud/TurboMode.h"
#include "platform/Scene.h"

namespace velmora {
namespace {

constexpr const char* kLayer = "UI";
constexpr glm::vec4 kBar{0.04f, 0.08f, 0.19f, 1.0f};

// The bars draw over the reels' hidden rows and under the cabinet, whose crest stands on the top bar.
platform::Image& bar(platform::GameObject& root, const char* name, float top, float bottom) {
  platform::Image& image = ui::image(root, name, platform::makeSprite("", {16.0f, top - bottom}, kBar),
                                     {0.0f, (top + bottom) / 2.0f}, layout::kOverReels);
  image.sortingOrder = layout::kBarOrder;
  const float edge = top > 0.0f ? bottom : top;
  ui::image(image.gameObject(), "Edge", platform::makeSprite("", {16.0f, 0.05f}, art::kGold),
            {0.0f, edge - (top + bottom) / 2.0f}, layout::kOverReels)
      .sortingOrder = layout::kBarOrder + 1;
  return image;
}

platform::Button& iconButton(platform::GameObject& parent, const char* name, const char* handler,
                             const char* art, glm::vec2 at, float size, std::function<void()> onClick) {
  return ui::button(parent, name, handler, "", at, art::game(art, {size, size}, art::kRed), std::move(onClick),
                    kLayer);
}

// A plaque with a label on it; the label's object is named after the controller's field.
platform::TextLabel& plaque(platform::GameObject& parent, const char* name, glm::vec2 at, glm::vec2 size,
                            float fontSize) {
  ui::image(parent, std::string(name) + "Panel", art::game("info_panel.svg", size), at, kLayer);
  return ui::label(parent, name, "", at, {fontSize, size - glm::vec2(0.2f, 0.1f), art::kCream}, kLayer);
}

// The top band is the backdrop of the machine's HUD strip, which covers the reels' hidden
// top row; the tickets, the free-spin panel and the countdown stand left of the cabinet, the
// help, options and quit buttons right of it, the caption on the cabinet's lower rim.
void buildSides(platform::GameObject& root, GameController& c) {
  bar(root, "TopBar", 4.5f, layout::kTopBarBottom);

  ui::image(root, "TicketsPanel", art::game("tickets_panel.svg", {2.75f, 0.72f}, art::kRed),
            {layout::kLeftColumn, 2.1f}, kLayer);
  c.parts.texts.TicketsText = &ui::label(root, "TicketsText", "", {layout::kLeftColumn + 0.42f, 2.1f},
                             {0.4f, {1.8f, 0.55f}, art::kWhite, platform::TextAlign::Center, true}, kLayer);

  platform::GameObject& panel =
      ui::image(root, "FreeSpinsPanel", art::game("freespin_panel.svg", {2.75f, 0.6f}, {0.35f, 0.2f, 0.6f, 1.0f}),
                {layout::kLeftColumn, 1.15f}, kLayer)
          .gameObject();
  c.parts.texts.FreeSpinsText = &ui::label(panel, "FreeSpinsText", "", {0.3f, 0.0f},
                               {0.26f, {2.0f, 0.45f}, art::kWhite, platform::TextAlign::Center, true}, kLayer);

  c.parts.texts.NextBonusText = &ui::label(root, "NextBonusText", "", {layout::kLeftColumn, -2.45f},
                               {0.24f, {2.8f, 0.4f}, art::kCream}, kLayer);

  // The caption and its bar fade together.
  c.parts.texts.LineWinText = &ui::label(root, "LineWinText", "", {0.0f, -2.68f},
                             {0.4f, {7.0f, 0.55f}, art::kGold, platform::TextAlign::Center, true}, kLayer);
  c.parts.texts.LineWinText->gameObject().addComponent<platform::CanvasGroup>();
  ui::image(c.parts.texts.LineWinText->gameObject(), "CaptionBar", art::game("caption_bar.svg", {7.2f, 0.6f}), {0.0f, 0.0f},
            kLayer)
      .sortingOrder = -1;

  const float y = 2.1f;
  c.parts.buttons.ButtonHelp = &iconButton(root, "ButtonHelp", "CLICK_Help", "help.svg", {layout::kRightColumn - 0.9f, y}, 0.8f,
                             [&c] { c.CLICK_Help(); })
                      .gameObject();
  iconButton(root, "ButtonOptions", "CLICK_Options", "options.svg", {layout::kRightColumn, y}, 0.8f,
             [&c] { c.CLICK_Options(); });
  iconButton(root, "ButtonQuit", "CLICK_Quit", "quit.svg", {layout::kRightColumn + 0.9f, y}, 0.8f,
             [&c] { c.CLICK_Quit(); });
  c.parts.buttons.ButtonHistory = &iconButton(root, "ButtonHistory", "CLICK_History", "history.svg",
                                {layout::kRightColumn - 0.9f, y - 0.95f}, 0.8f, [&c] { c.CLICK_History(); })
                         .gameObject();
}

// The turbo switch between auto spin and the spin button.
void buildTurbo(platform::GameObject& root, TurboMode& turbo) {
  platform::SpriteRef off = art::game("turbo_off.svg", {1.15f, 0.46f}, {0.45f, 0.45f, 0.5f, 1.0f});
  platform::Image& image = ui::image(root, "TurboSpin", off, {5.0f, layout::kBottomRow}, kLayer);
  auto& toggle = image.gameObject().addComponent<platform::Toggle>();
  toggle.size = off->size;
  toggle.handler = "SELECT_Turbo";
  toggle.onValueChanged = [&turbo](bool on) { turbo.SELECT_Turbo(on); };
  auto& look = image.gameObject().addComponent<ToggleLook>();
  look.on = art::game("turbo_on.svg", off->size, art::kGold);
  look.off = std::move(off);
  ui::label(root, "TurboCaption", "TURBO", {5.0f, layout::kBottomRow + 0.4f}, {0.2f, {1.2f, 0.3f}, art::kGold}, kLayer);
  turbo.Switch = &toggle;
}

// Invisible, over the screen's controls and under its windows: while a count-up runs a tap
// anywhere (a locked spin button included) finishes it.
void buildSkipArea(platform::GameObject& root, GameController& c) {
  platform::Button& area = ui::button(root, "SkipArea", "CLICK_Skip", "", {0.0f, 0.0f},
                                      platform::makeSprite("", {16.0f, 9.0f}, glm::vec4(0.0f)), [&c] { c.CLICK_Skip(); },
                                      kLayer);
  area.gameObject().getComponent<platform::Image>()->sortingOrder = 1000;
  area.gameObject().setActive(false);
  c.parts.buttons.SkipArea = &area.gameObject();
}

void buildBottomBar(platform::GameObject& root, GameController& c) {
  bar(root, "BottomBar", layout::kBottomBarTop, -4.5f);
  const float y = layout::kBottomRow;

  c.parts.buttons.Button_LowerBet = &iconButton(root, "Button_LowerBet", "CLICK_LowerBet", "bet_down.svg", {-7.3f, y}, 0.8f,
                                  [&c] { c.CLICK_LowerBet(); });
  ui::label(root, "BetCaption", "BET / LINE", {-6.15f, y + 0.48f}, {0.22f, {1.8f, 0.3f}, art::kGold}, kLayer);
  c.parts.texts.BetText = &plaque(root, "BetText", {-6.15f, y}, {1.5f, 0.6f}, 0.4f);
  c.parts.buttons.Button_RaiseBet = &iconButton(root, "Button_RaiseBet", "CLICK_RaiseBet", "bet_up.svg", {-5.0f, y}, 0.8f,
                                  [&c] { c.CLICK_RaiseBet(); });

  c.parts.texts.TotalBetText = &plaque(root, "TotalBetText", {-2.55f, y}, {3.1f, 0.7f}, 0.36f);
  c.parts.texts.LastWinText = &plaque(root, "LastWinText", {0.75f, y}, {3.1f, 0.7f}, 0.36f);

  platform::SpriteRef autoOff = art::game("auto_off.svg", {1.75f, 0.7f}, {0.45f, 0.45f, 0.5f, 1.0f});
  platform::Image& autoImage = ui::image(root, "AutoSpin", autoOff, {3.45f, y}, kLayer);
  auto& toggle = autoImage.gameObject().addComponent<platform::Toggle>();
  toggle.size = autoOff->size;
  toggle.handler = "CLICK_AutoSpin";
  toggle.onValueChanged = [&c](bool) { c.CLICK_AutoSpin(); };
  auto& look = autoImage.gameObject().addComponent<ToggleLook>();
  look.on = art::game("auto_on.svg", autoOff->size, {0.15f, 0.6f, 0.3f, 1.0f});
  look.off = std::move(autoOff);
  c.parts.buttons.AutoSpin = &toggle;

  c.parts.buttons.ButtonSpin = &iconButton(root, "ButtonSpin", "CLICK_Spin", "spin.svg", {6.55f, -3.5f}, 1.6f,
                             [&c] { c.PRESS_Spin(); })
                      .gameObject();
}

}  // namespace

// Small, under the help, options and quit buttons: the session's time, spins, result of play
// and bonuses received, three lines over the spin button.
void buildSessionFigures(platform::GameObject& root, GameController& c) {
  auto& figures = root.addComponent<SessionFigures>();
  figures.SlotGame = c.parts.SlotGame;
  figures.SessionText = &ui::label(root, "SessionText", "", {layout::kRightColumn - 0.1f, -2.2f},
                                   {0.2f, {2.8f, 0.75f}, art::kCream}, kLayer);
}

void buildGameControls(platform::GameObject& root, GameController& controller, TurboMode& turbo) {
  buildSides(root, controller);
  buildSessionFigures(root, controller);
  buildBottomBar(root, controller);
  buildTurbo(root, turbo);
  buildSkipArea(root, controller);
}

}  // namespace velmora
