/*
 * Returns a prefab whose builder makes the whole options window: the component first, then the
 * veil, the panel, and the three rows with two buttons under them. The controls call back into the
 * component, which also keeps pointers to the veil, both switches and the reality check button
 * with its label.
 */
#include "app/Art.h"
#include "app/UiBuilder.h"
#include "app/scenes/OptionsWindowTemplate.h"
#include "game/screens/OptionsWindow.h"
#include "platform/AudioSource.h"
#include "platform/CanvasGroup.h"
#include "platform/Scene.h"

namespace velmora {
namespace {
constexpr const char* kLayer = "Windows";
// One layout for both orientations: the window fits the portrait screen's width, and its rows
// stand far enough apart for a thumb to take one switch and not its neighbour.
constexpr float kRowPitch = 1.35f;
constexpr float kFirstRow = 1.85f;
constexpr float kCaptionX = -1.2f;
constexpr float kControlX = 2.2f;
// Rows go downwards: 1.85, 0.5, -0.85 and, for the two buttons, -2.2, from which they drop another
// 0.3.
float row(int i) { return kFirstRow - kRowPitch * static_cast<float>(i); }
}  // namespace

platform::Prefab optionsWindowTemplate(const Settings& settings) {
  // Only the store link is captured, as a copy, so the prefab can be used after settings is gone.
  return platform::Prefab("OptionsWindow", [storeLink = settings.storeLink](platform::GameObject& root) {
    root.addComponent<platform::CanvasGroup>().alpha = 0.0f;  // it fades in before its first frame
    root.addComponent<platform::AudioSource>();
    auto& options = root.addComponent<OptionsWindow>();
    options.ButtonSound = art::clip("click.wav");
    options.StoreLink = storeLink;

    options.Veil = &ui::veil(root, 0.55f, kLayer);
    platform::GameObject& window =
        ui::image(root, "Window", art::ui("options_window.svg", {8.0f, 7.8f}, art::kNavy), {0.0f, 0.0f}, kLayer)
            .gameObject();

    ui::LabelStyle title{0.65f, {7.0f, 0.9f}, art::kGold, platform::TextAlign::Center, true};
    ui::label(window, "OptionsTitle", "Options", {0.0f, 3.0f}, title, kLayer);
    ui::LabelStyle caption{0.45f, {4.0f, 0.7f}, art::kCream, platform::TextAlign::Left};
    ui::label(window, "MusicCaption", "Music", {kCaptionX, row(0)}, caption, kLayer);
    ui::label(window, "SoundEffectsCaption", "Sound Effects", {kCaptionX, row(1)}, caption, kLayer);
    ui::label(window, "RealityCheckCaption", "Reality Check", {kCaptionX, row(2)}, caption, kLayer);
    // The value the switch hands over is dropped, as SELECT_Music takes no argument; the sound
    // switch does the same.
    options.Music = &ui::toggle(window, "Music", "SELECT_Music", {kControlX, row(0)},
                                [&options](bool) { options.SELECT_Music(); }, kLayer);
    options.SoundEffects = &ui::toggle(window, "SoundEffects", "SELECT_Sound", {kControlX, row(1)},
                                       [&options](bool) { options.SELECT_Sound(); }, kLayer);
    options.RealityCheckButton =
        &ui::button(window, "RealityCheckButton", "CLICK_RealityCheck", "", {kControlX, row(2)},
                    art::ui("button_blue.svg", {1.8f, 0.7f}, {0.2f, 0.4f, 0.8f, 1.0f}),
                    [&options] { options.CLICK_RealityCheck(); }, kLayer, 0.32f);
    // The value is shown on the button's own label, looked up by the button's name with "Label"
    // added; renaming the button means changing this string too.
    options.RealityCheckValue =
        options.RealityCheckButton->gameObject().findChild("RealityCheckButtonLabel")->getComponent<platform::TextLabel>();

    // At 3.2 wide and 1.8 off the middle, the two buttons leave a gap of 0.4 between them.
    ui::button(window, "MoreGamesButton", "CLICK_MoreGames", "More Games", {-1.8f, row(3) - 0.3f},
               art::ui("button_blue.svg", {3.2f, 1.0f}, {0.2f, 0.4f, 0.8f, 1.0f}),
               [&options] { options.CLICK_MoreGames(); }, kLayer, 0.38f);
    ui::button(window, "SaveButton", "CLICK_Save", "Save", {1.8f, row(3) - 0.3f},
               art::ui("button_green.svg", {3.2f, 1.0f}, {0.15f, 0.6f, 0.3f, 1.0f}),
               [&options] { options.CLICK_Save(); }, kLayer);
  });
}

}  // namespace velmora
