#include "app/Art.h"
#include "app/UiBuilder.h"
#include "app/scenes/MessageBoxTemplate.h"
#include "game/screens/MessageBox.h"
#include "platform/AudioSource.h"
#include "platform/CanvasGroup.h"
#include "platform/Component.h"
#include "platform/Scene.h"

namespace velmora {
namespace {
constexpr const char* kLayer = "Windows";
// One layout for both orientations: the box fits the portrait screen's width, and its message
// wraps to the lines it needs.
constexpr glm::vec2 kBoxSize{8.6f, 6.0f};
constexpr float kButtonX = 1.9f;
constexpr float kButtonY = -1.95f;

// A box opened with one button shows it in the middle, not where it stands beside the other.
// Boxes are opened as they are made, so the buttons are settled before the first frame.
class ButtonRow : public platform::Component {
 public:
  platform::GameObject* ok = nullptr;
  platform::GameObject* cancel = nullptr;

  void start() override {
    if (ok->activeSelf() == cancel->activeSelf()) return;
    (ok->activeSelf() ? ok : cancel)->transform().localPosition.x = 0.0f;
  }
};

}  // namespace

platform::Prefab messageBoxTemplate() {
  return platform::Prefab("MessageBox", [](platform::GameObject& root) {
    root.addComponent<platform::CanvasGroup>().alpha = 0.0f;  // the opening fades it in
    root.addComponent<platform::AudioSource>();
    auto& box = root.addComponent<MessageBox>();
    box.ButtonSound = art::clip("click.wav");

    box.Veil = &ui::veil(root, 0.55f, kLayer);  // the box is modal
    platform::Image& panel = ui::image(root, "Window", art::ui("message_box.svg", kBoxSize, art::kNavy),
                                       {0.0f, 0.0f}, kLayer);
    platform::GameObject& window = panel.gameObject();
    box.Window = &window;

    ui::LabelStyle title{0.6f, {7.6f, 0.8f}, art::kGold, platform::TextAlign::Center, true};
    box.Title = &ui::label(window, "Title", "", {0.0f, 2.15f}, title, kLayer);
    ui::LabelStyle message{0.34f, {7.6f, 2.4f}, art::kCream};
    box.Message = &ui::label(window, "Message", "", {0.0f, 0.35f}, message, kLayer);
    box.Message->wrap = true;

    box.OKButton = &ui::button(window, "OKButton", "CLICK_OK", "OK", {-kButtonX, kButtonY},
                               art::ui("button_green.svg", {3.2f, 1.0f}, {0.15f, 0.6f, 0.3f, 1.0f}),
                               [&box] { box.CLICK_OK(); }, kLayer)
                        .gameObject();
    box.CancelButton = &ui::button(window, "CancelButton", "CLICK_Cancel", "Cancel", {kButtonX, kButtonY},
                                   art::ui("button_red.svg", {3.2f, 1.0f}, art::kRed),
                                   [&box] { box.CLICK_Cancel(); }, kLayer)
                            .gameObject();
    auto& row = root.addComponent<ButtonRow>();
    row.ok = box.OKButton;
    row.cancel = box.CancelButton;
  });
}

}  // namespace velmora
