/*
 * Assembles the title screen under one root object and wires it to the TitleScreen component
 * there. The component is added first, then given its settings, sounds and window templates, and
 * finally pointers to the texts and objects as they are created. Button presses travel back to it
 * through callbacks, so this code decides only placement and wiring, not behaviour.
 */
#include "app/scenes/TitleScene.h"

#include "app/Art.h"
#include "app/UiBuilder.h"
#include "app/scenes/AdViewerObject.h"
#include "app/scenes/SaveNoticeLayout.h"
#include "game/screens/TitleScreen.h"
#include "platform/AudioSource.h"
#include "platform/CanvasGroup.h"

namespace velmora {
namespace {
constexpr const char* kLayer = "UI";
}

void buildTitleScene(platform::Scene& scene, const Settings& settings, const UiTemplates& templates) {
  scene.view.background = art::kNavy;
  ensureAdViewer(scene, settings);

  platform::GameObject& root = scene.createObject("TitleScreen");
  auto& title = root.addComponent<TitleScreen>();
  title.Config = settings;
  title.Screen = &root.addComponent<platform::CanvasGroup>();
  // No call here starts the music: the source is set to play on awake and to loop. The click and
  // end sounds go to TitleScreen instead.
  auto& music = root.addComponent<platform::AudioSource>();
  music.clip = art::clip("title_music.wav");
  music.loop = true;
  music.playOnAwake = true;
  title.ButtonSound = art::clip("click.wav");
  title.MusicEndSound = art::clip("title_end.wav");
  // Both are shared pointers, so the screen keeps the templates alive without building a window
  // yet.
  title.MBPrefab = templates.messageBox;
  title.OptionsScreen = templates.optionsWindow;

  buildSaveNotice(root);
  ui::image(root, "Background", art::ui("title_background.svg", {16.0f, 9.0f}, art::kNavy), {0.0f, 0.0f},
            "Background");
  title.Title = &ui::image(root, "Title", art::ui("title_logo.svg", {9.0f, 2.8f}, art::kGold), {0.0f, 2.5f}, kLayer)
                     .gameObject();

  ui::image(root, "TicketsPanel", art::ui("tickets_panel.svg", {5.0f, 1.3f}, art::kRed), {0.0f, 0.35f}, kLayer);
  title.Tickets = &ui::label(root, "Tickets", "", {0.35f, 0.35f},
                             {0.7f, {3.8f, 1.0f}, art::kWhite, platform::TextAlign::Center, true}, kLayer);
  title.NextBonusText = &ui::label(root, "NextBonusText", "", {5.35f, 0.35f},
                                   {0.34f, {4.4f, 0.9f}, art::kCream, platform::TextAlign::Center}, kLayer);

  // The three button callbacks hold the TitleScreen by reference, so the buttons must not outlive
  // it; both belong to the same root.
  ui::button(root, "PlayButton", "BUTTON_CLICK_Play", "PLAY", {0.0f, -1.35f},
             art::ui("button_play.svg", {4.2f, 1.3f}, {0.15f, 0.6f, 0.3f, 1.0f}),
             [&title] { title.BUTTON_CLICK_Play(); }, kLayer, 0.65f);
  // Options and More Games mirror each other at x -4.7 and 4.7. With art centred on its position,
  // Options spans -6.5 to -2.9 and Play -2.1 to 2.1, which leaves a gap of 0.8.
  ui::button(root, "OptionsButton", "BUTTON_CLICK_Options", "Options", {-4.7f, -1.35f},
             art::ui("button_blue.svg", {3.6f, 1.1f}, {0.2f, 0.4f, 0.8f, 1.0f}),
             [&title] { title.BUTTON_CLICK_Options(); }, kLayer, 0.4f);
  ui::button(root, "MoreGamesButton", "BUTTON_CLICK_MoreGames", "More Games", {4.7f, -1.35f},
             art::ui("button_blue.svg", {3.6f, 1.1f}, {0.2f, 0.4f, 0.8f, 1.0f}),
             [&title] { title.BUTTON_CLICK_MoreGames(); }, kLayer, 0.4f);

  title.VersionText = &ui::label(root, "VersionText", "", {-5.9f, -4.15f},
                                 {0.26f, {3.6f, 0.5f}, art::kCream, platform::TextAlign::Left}, kLayer);
  title.Copyright = &ui::label(root, "Copyright", "", {0.0f, -3.55f},
                               {0.26f, {9.0f, 0.8f}, art::kCream, platform::TextAlign::Center}, kLayer);

  // Left empty here. As a child of the root, it keeps whatever opens in it within the title
  // screen's own tree.
  title.Holder = &scene.createObject("Holder", &root);
}

}  // namespace velmora
