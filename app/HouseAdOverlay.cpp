/*
 * Builds a full-screen ad card in a scene and turns its countdown into a single result call.
 * create assembles the object tree, update runs the time down, and a press on the close button or
 * the loss of the object can end it sooner. These endings share ended_, set before the callback
 * runs, so whichever comes first decides the result.
 */
#include "app/HouseAdOverlay.h"

#include <cmath>
#include <string>
#include <utility>

#include "app/Art.h"
#include "app/UiBuilder.h"
#include "platform/CanvasGroup.h"
#include "platform/Placement.h"
#include "platform/Stage.h"

namespace velmora {

HouseAdOverlay& HouseAdOverlay::create(platform::Scene& scene, float seconds,
                                       std::function<void(platform::AdResult)> onEnd) {
  const std::string layer = scene.stage().sortingLayers.back();
  // Filled in by the lambda below, which has to run before build returns, since the returned
  // reference is read through it.
  HouseAdOverlay* overlay = nullptr;
  scene.build([&](platform::Scene& s) {
    // The card fills the scene's landscape view, or its portrait one on a screen taller than wide.
    const platform::ViewArea wide{s.view.center, s.view.size};
    // Without a portrait view this equals wide, so the portrait placements are then worked out
    // from the landscape size.
    const platform::ViewArea tall = s.view.portrait.value_or(wide);
    auto place = [](platform::GameObject& o, glm::vec2 at) { platform::placeInPortrait(o, platform::Pose(at)); };
    platform::GameObject& root = s.createObject("HouseAd");
    root.transform().localPosition = glm::vec3(wide.center, 0.0f);
    place(root, tall.center);
    root.addComponent<platform::CanvasGroup>();
    overlay = &root.addComponent<HouseAdOverlay>();
    overlay->Remaining = seconds;
    overlay->OnEnd = std::move(onEnd);

    // The ad takes every press, and covers the screen past the card on a phone longer than it.
    ui::veil(root, 1.0f, layer);
    platform::Image& panel = ui::image(root, "HouseAdPanel", art::ui("house_ad.svg", wide.size, art::kNavy),
                                       {0.0f, 0.0f}, layer);
    panel.size = wide.size;
    platform::placeInPortrait(panel.gameObject(), platform::Pose({0.0f, 0.0f})
                                                      .withSize(tall.size)
                                                      .withSprite(art::ui("house_ad_tall.svg", tall.size, art::kNavy)));
    place(ui::image(root, "HouseAdLogo", art::ui("title_logo.svg", {8.0f, 2.5f}, art::kGold), {0.0f, 2.2f}, layer)
              .gameObject(),
          {0.0f, tall.size.y / 2.0f - 2.8f});
    ui::LabelStyle body{0.45f, {12.0f, 2.4f}, art::kCream};
    place(ui::label(root, "HouseAdFeatures",
                    "Free spins on every scatter\nPick-a-Batter bonus game\n20,000 tickets every day",
                    {0.0f, -0.1f}, body, layer)
              .gameObject(),
          {0.0f, 0.5f});
    ui::LabelStyle small{0.4f, {6.0f, 0.6f}, art::kWhite};
    overlay->Countdown = &ui::label(root, "HouseAdCountdown", "", {0.0f, -2.2f}, small, layer);
    place(overlay->Countdown->gameObject(), {0.0f, -tall.size.y / 2.0f + 3.5f});
    // Half sizes give the card's top right corner: on a card 16 by 9 the landscape close button
    // lands at (7.2, 3.8).
    const glm::vec2 half = wide.size * 0.5f, tallHalf = tall.size * 0.5f;
    place(ui::button(root, "HouseAdClose", kCloseHandler, "", {half.x - 0.8f, half.y - 0.7f},
                     art::ui("close_button.svg", {0.9f, 0.9f}, art::kRed),
                     [o = overlay] { o->CLICK_CloseAd(); }, layer, 0.5f)
              .gameObject(),
          {tallHalf.x - 0.75f, tallHalf.y - 0.75f});
    overlay->showCountdown();
  });
  return *overlay;
}

void HouseAdOverlay::showCountdown() {
  if (!Countdown) return;
  // Rounds up, so 4.2 seconds left reads 5 and 0 appears only once the time is out; an overshoot
  // below zero also reads 0.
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

// After end() this finds ended_ set and reports nothing. Otherwise the object is already going, so
// it reports directly instead of asking for another destroy.
void HouseAdOverlay::onDestroy() {
  if (!ended_) {
    ended_ = true;
    if (auto done = std::exchange(OnEnd, nullptr)) done(platform::AdResult::Failed);
  }
}

// The flag comes first so that a callback leading back here cannot report twice, and the destroy
// comes last so that the overlay is still whole during the call.
void HouseAdOverlay::end(platform::AdResult result) {
  ended_ = true;
  if (auto done = std::exchange(OnEnd, nullptr)) done(result);
  scene().destroy(gameObject());
}

}  // namespace velmora
