/*
 * Builds the title scene: the view and the ad viewer first, then a root object with the
 * TitleScreen component, its sounds and window templates, and under it the save notice, the
 * ballpark, the logo, the tickets, the buttons and the small print. The visible parts get a
 * landscape place and a portrait pose, some of them tied to the top or bottom edge of the view.
 * The buttons call the component through a reference.
 */
#include "app/scenes/TitleScene.h"

#include "app/Art.h"
#include "app/UiBuilder.h"
#include "app/scenes/AdViewerObject.h"
#include "app/scenes/SaveNoticeLayout.h"
#include "game/screens/TitleScreen.h"
#include "platform/AudioSource.h"
#include "platform/CanvasGroup.h"
#include "platform/Placement.h"

namespace velmora {
namespace {

using platform::Pose;
using platform::ViewEdge;

constexpr const char* kLayer = "UI";
// Portrait: the logo at the top, the tickets in the night sky, the buttons on the grass at the
// bottom, in reach of a thumb.
constexpr platform::ViewArea kPortraitView{{0.0f, 0.0f}, {9.0f, 16.0f}};
// The ballpark stands on the screen's bottom edge; the sky above it and the grass below it carry
// its top and bottom colours on to the screen's edges (off the screen in landscape).
constexpr float kParkY = -3.5f;
constexpr glm::vec4 kSkyTop{0.02f, 0.043f, 0.12f, 1.0f};
constexpr glm::vec4 kGrass{0.18f, 0.61f, 0.24f, 1.0f};
constexpr glm::vec2 kFill{16.0f, 20.0f};

void buildBackground(platform::GameObject& root) {
  platform::Image& park = ui::image(root, "Background", art::ui("title_background.svg", {16.0f, 9.0f}, art::kNavy),
                                    {0.0f, 0.0f}, "Background");
  // The picture is 9 high, so its top is at 4.5; a fill 20 high centred at 4.5 + 10 = 14.5 begins
  // right there, and the grass ends at -4.5 in the same way. Both are children of the picture and
  // follow it into portrait.
  ui::image(park.gameObject(), "Sky", platform::makeSprite("", kFill, kSkyTop), {0.0f, 4.5f + kFill.y / 2.0f},
            "Background");
  ui::image(park.gameObject(), "Grass", platform::makeSprite("", kFill, kGrass), {0.0f, -4.5f - kFill.y / 2.0f},
            "Background");
  // Half of 9 below -3.5 is -8, the bottom of the 16-high portrait view.
  platform::placeInPortrait(park.gameObject(), Pose({0.0f, kParkY}, ViewEdge::Bottom));
}

platform::Button& titleButton(platform::GameObject& root, const char* name, const char* handler, const char* caption,
                              glm::vec2 at, const char* art, glm::vec2 size, glm::vec4 fallback, float fontSize,
                              std::function<void()> onClick, glm::vec2 portraitAt) {
  platform::Button& b =
      ui::button(root, name, handler, caption, at, art::ui(art, size, fallback), std::move(onClick), kLayer, fontSize);
  // All the title's buttons are tied to the same edge in portrait, so they keep their distances
  // from each other.
  platform::placeInPortrait(b.gameObject(), Pose(portraitAt, ViewEdge::Bottom));
  return b;
}

}  // namespace

void buildTitleScene(platform::Scene& scene, const Settings& settings, const UiTemplates& templates) {
  scene.view.background = art::kNavy;
  scene.view.portrait = kPortraitView;
  ensureAdViewer(scene, settings);

  platform::GameObject& root = scene.createObject("TitleScreen");
  auto& title = root.addComponent<TitleScreen>();
  title.Config = settings;
  title.Screen = &root.addComponent<platform::CanvasGroup>();
  auto& music = root.addComponent<platform::AudioSource>();
  music.clip = art::clip("title_music.wav");
  music.loop = true;
  music.playOnAwake = true;
  title.ButtonSound = art::clip("click.wav");
  title.MusicEndSound = art::clip("title_end.wav");
  title.MBPrefab = templates.messageBox;
  title.OptionsScreen = templates.optionsWindow;

  buildSaveNotice(root, {0.0f, kPortraitView.center.y + kPortraitView.size.y / 2.0f - 0.45f});
  buildBackground(root);
  title.Title = &ui::image(root, "Title", art::ui("title_logo.svg", {9.0f, 2.8f}, art::kGold), {0.0f, 2.5f}, kLayer)
                     .gameObject();
  platform::placeInPortrait(*title.Title, Pose({0.0f, 5.4f}, ViewEdge::Top));

  platform::GameObject& tickets =
      ui::image(root, "TicketsPanel", art::ui("tickets_panel.svg", {5.0f, 1.3f}, art::kRed), {0.0f, 0.35f}, kLayer)
          .gameObject();
  platform::placeInPortrait(tickets, Pose({0.0f, 1.2f}));
  // The label is a sibling of the panel, not its child, so the two portrait poses have to be
  // changed together: both are at y 1.2, with the label 0.35 right of the middle as in landscape.
  title.Tickets = &ui::label(root, "Tickets", "", {0.35f, 0.35f},
                             {0.7f, {3.8f, 1.0f}, art::kWhite, platform::TextAlign::Center, true}, kLayer);
  platform::placeInPortrait(title.Tickets->gameObject(), Pose({0.35f, 1.2f}));
  // Beside the panel in landscape; under it in portrait, where the panel ends at 1.2 - 0.65 = 0.55
  // and this box starts at 0.25.
  title.NextBonusText = &ui::label(root, "NextBonusText", "", {5.35f, 0.35f},
                                   {0.34f, {4.4f, 0.9f}, art::kCream, platform::TextAlign::Center}, kLayer);
  platform::placeInPortrait(title.NextBonusText->gameObject(), Pose({0.0f, -0.2f}));

  titleButton(root, "PlayButton", "BUTTON_CLICK_Play", "PLAY", {0.0f, -1.35f}, "button_play.svg", {4.2f, 1.3f},
              {0.15f, 0.6f, 0.3f, 1.0f}, 0.65f, [&title] { title.BUTTON_CLICK_Play(); }, {0.0f, -4.6f});
  // In portrait this button and the next share one row under Play: 3.6 wide and 2.05 from the
  // middle, they reach out to 3.85, inside the view's half width of 4.5, with 0.5 between them.
  titleButton(root, "OptionsButton", "BUTTON_CLICK_Options", "Options", {-4.7f, -1.35f}, "button_blue.svg",
              {3.6f, 1.1f}, {0.2f, 0.4f, 0.8f, 1.0f}, 0.4f, [&title] { title.BUTTON_CLICK_Options(); },
              {-2.05f, -6.2f});
  titleButton(root, "MoreGamesButton", "BUTTON_CLICK_MoreGames", "More Games", {4.7f, -1.35f}, "button_blue.svg",
              {3.6f, 1.1f}, {0.2f, 0.4f, 0.8f, 1.0f}, 0.4f, [&title] { title.BUTTON_CLICK_MoreGames(); },
              {2.05f, -6.2f});

  title.VersionText = &ui::label(root, "VersionText", "", {-5.9f, -4.15f},
                                 {0.28f, {3.6f, 0.5f}, art::kCream, platform::TextAlign::Left}, kLayer);
  // The box is 3.6 wide, so it starts at -4.4, 0.1 inside the portrait view's left edge.
  platform::placeInPortrait(title.VersionText->gameObject(), Pose({-2.6f, -7.75f}, ViewEdge::Bottom));
  title.Copyright = &ui::label(root, "Copyright", "", {0.0f, -3.55f},
                               {0.28f, {9.0f, 0.8f}, art::kCream, platform::TextAlign::Center}, kLayer);
  platform::placeInPortrait(title.Copyright->gameObject(), Pose({0.0f, -7.0f}, ViewEdge::Bottom));

  title.Holder = &scene.createObject("Holder", &root);
}

}  // namespace velmora
