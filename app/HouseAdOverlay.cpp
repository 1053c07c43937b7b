/*
 * Builds a full-screen ad in the current scene and reports how it ended. update counts Remaining
 * down to a finish, CLICK_CloseAd ends it early, and onDestroy covers a scene that goes away
 * first. The three share ended_ and the OnEnd callback, so whichever comes first makes the report.
 */
#include "app/HouseAdOverlay.h"

#include <cmath>
#include <string>
#include <utility>

#include "app/Art.h"
#include "app/UiBuilder.h"
#include "platform/CanvasGroup.h"
#include "platform/ModalBlocker.h"
#include "platform/Stage.h"

namespace velmora {

HouseAdOverlay& HouseAdOverlay::create(platform::Scene& scene, float seconds,
                                       std::function<void(platform::AdResult)> onEnd) {
  const std::string layer = scene.stage().sortingLayers.back();
  HouseAdOverlay* overlay = nullptr;
  // The lambda sets the pointer that is dereferenced below, so build has to run it before
  // returning.
  scene.build([&](platform::Scene& s) {
    platform::GameObject& root = s.createObject("HouseAd");
    root.transform().localPosition = glm::vec3(s.view.center, 0.0f);
    root.addComponent<platform::CanvasGroup>();
    overlay = &root.addComponent<HouseAdOverlay>();
    overlay->Remaining = seconds;
    overlay->OnEnd = std::move(onEnd);

    platform::Image& panel = ui::image(root, "HouseAdPanel", art::ui("house_ad.svg", s.view.size, art::kNavy),
                                       {0.0f, 0.0f}, layer);
    panel.size = s.view.size;  // the whole screen, whatever its shape
    panel.gameObject().addComponent<platform::ModalBlocker>();  // the ad takes every press
    ui::image(root, "HouseAdLogo", art::ui("title_logo.svg", {8.0f, 2.5f}, art::kGold), {0.0f, 2.2f}, layer);
    ui::LabelStyle body{0.45f, {12.0f, 2.4f}, art::kCream};
    ui::label(root, "HouseAdFeatures",
              "Free spins on every scatter\nPick-a-Batter bonus game\n20,000 tickets every day",
              {0.0f, -0.1f}, body, layer);
    ui::LabelStyle small{0.4f, {6.0f, 0.6f}, art::kWhite};
    overlay->Countdown = &ui::label(root, "HouseAdCountdown", "", {0.0f, -2.2f}, small, layer);
    const glm::vec2 half = s.view.size * 0.5f;
    // Placed from the view's edges, not at a fixed spot: a 16 by 9 view has half (8, 4.5), which
    // puts the button at (7.2, 3.8).
    ui::button(root, "HouseAdClose", kCloseHandler, "", {half.x - 0.8f, half.y - 0.7f},
               art::ui("close_button.svg", {0.9f, 0.9f}, art::kRed),
               [o = overlay] { o->CLICK_CloseAd(); }, layer, 0.5f);
    overlay->showCountdown();
  });
  return *overlay;
}

void HouseAdOverlay::showCountdown() {
  if (!Countdown) return;
  // Rounded up, so 4.2 seconds left reads 5 and 0 appears only once the time is used up.
  const int seconds = static_cast<int>(std::ceil(std::max(0.0f, Remaining)));
  Countdown->text = "Reward in " + std::to_string(seconds) + " s";
}

void HouseAdOverlay::update(float dt) {
  if (ended_) return;
  Remaining -= dt;
  showCountdown();
  if (Remaining <= 0.0f) end(platform::AdResult::Finished);
}

void HouseAdOverlay::CLICK_CloseAd() {
  if (!ended_) end(platform::AdResult::Skipped);
}

void HouseAdOverlay::onDestroy() {
  if (!ended_) {
    ended_ = true;
    if (auto done = std::exchange(OnEnd, nullptr)) done(platform::AdResult::Failed);
  }
}

void HouseAdOverlay::end(platform::AdResult result) {
  // Set before the object is destroyed, or onDestroy would take this for an ad cut short.
  ended_ = true;
  // OnEnd is emptied before the call, so a callback that leads back here finds nothing to call
  // twice.
  if (auto done = std::exchange(OnEnd, nullptr)) done(result);
  scene().destroy(gameObject());
}

}  // namespace velmora
