/*
 * Turns the layout of the options window into a prefab, so nothing exists until the prefab's build
 * function runs on a root object. That run adds OptionsWindow to the root first, then creates the
 * widgets and stores pointers to those the window works with. Control comes back the other way:
 * each switch or button calls a handler on that same OptionsWindow.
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
}

platform::Prefab optionsWindowTemplate(const Settings& settings) {
  // The function keeps its own copy of the store link because it runs later, when the settings
  // reference may no longer be valid.
  return platform::Prefab("OptionsWindow", [storeLink = settings.storeLink](platform::GameObject& root) {
    root.addComponent<platform::CanvasGroup>().alpha = 0.0f;  // it fades in before its first frame
    root.addComponent<platform::AudioSource>();
    // The callbacks below hold this component by reference, so it must exist before the widgets
    // and last as long as they do.
    auto& options = root.addComponent<OptionsWindow>();
    options.ButtonSound = art::clip("click.wav");
    options.StoreLink = storeLink;

    options.Veil = &ui::veil(root, 0.55f, kLayer);
    platform::GameObject& window =
        ui::image(root, "Window", art::ui("options_window.svg", {8.0f, 6.4f}, art::kNavy), {0.0f, 0.0f}, kLayer)
            .gameObject();

    ui::LabelStyle title{0.65f, {7.0f, 0.9f}, art::kGold, platform::TextAlign::Center, true};
    ui::label(window, "OptionsTitle", "Options", {0.0f, 2.35f}, title, kLayer);
    // Rows step down by 0.95 (1.3, 0.35, -0.6), and each control below repeats the y of its
    // caption; move the two together.
    ui::LabelStyle caption{0.45f, {4.0f, 0.7f}, art::kCream, platform::TextAlign::Left};
    ui::label(window, "MusicCaption", "Music", {-1.2f, 1.3f}, caption, kLayer);
    ui::label(window, "SoundEffectsCaption", "Sound Effects", {-1.2f, 0.35f}, caption, kLayer);
    ui::label(window, "RealityCheckCaption", "Reality Check", {-1.2f, -0.6f}, caption, kLayer);
    // The switch's new value is dropped here, since the handler takes no argument.
    options.Music = &ui::toggle(window, "Music", "SELECT_Music", {2.2f, 1.3f},
                                [&options](bool) { options.SELECT_Music(); }, kLayer);
    options.SoundEffects = &ui::toggle(window, "SoundEffects", "SELECT_Sound", {2.2f, 0.35f},
                                       [&options](bool) { options.SELECT_Sound(); }, kLayer);
    options.RealityCheckButton =
        &ui::button(window, "RealityCheckButton", "CLICK_RealityCheck", "", {2.2f, -0.6f},
                    art::ui("button_blue.svg", {1.8f, 0.7f}, {0.2f, 0.4f, 0.8f, 1.0f}),
                    [&options] { options.CLICK_RealityCheck(); }, kLayer, 0.32f);
    // The button was made with an empty caption, and its label is found by name: the button's name
    // plus "Label". Rename both together, because the result is used without a null check.
    options.RealityCheckValue =
        options.RealityCheckButton->gameObject().findChild("RealityCheckButtonLabel")->getComponent<platform::TextLabel>();

    ui::button(window, "MoreGamesButton", "CLICK_MoreGames", "More Games", {-1.8f, -1.9f},
               art::ui("button_blue.svg", {3.2f, 1.0f}, {0.2f, 0.4f, 0.8f, 1.0f}),
               [&options] { options.CLICK_MoreGames(); }, kLayer, 0.38f);
    ui::button(window, "SaveButton", "CLICK_Save", "Save", {1.8f, -1.9f},
               art::ui("button_green.svg", {3.2f, 1.0f}, {0.15f, 0.6f, 0.3f, 1.0f}),
               [&options] { options.CLICK_Save(); }, kLayer);
  });
}

}  // namespace velmora
