/*
 * Describes three particle effects in two ways. Confetti and balloon burst are templates whose
 * copies start by PlayOnStart and carry a KillObject, so whoever makes a copy need not clean it
 * up. The coin burst is a lasting child object with neither component; the caller gets its
 * particle system and decides when it plays.
 */
#include "app/scenes/GameEffects.h"

#include "app/Art.h"
#include "app/scenes/GameArt.h"
#include "app/scenes/GameLayout.h"
#include "engine/reels/KillObject.h"
#include "game/effects/PlayOnStart.h"
#include "platform/Placement.h"
#include "platform/Scene.h"
#include "platform/SpriteRenderer.h"

namespace velmora {
namespace {

constexpr glm::vec4 kConfettiBlue{0.3f, 0.55f, 1.0f, 1.0f};
constexpr glm::vec4 kConfettiGreen{0.3f, 0.85f, 0.4f, 1.0f};

// The time given must outlast the object's particles, or the last of them vanish in mid-flight.
void removeAfter(platform::GameObject& object, float seconds) {
  object.addComponent<slots::KillObject>().KillTime = seconds;
}

}  // namespace

platform::Prefab confettiTemplate() {
  return platform::Prefab("Confetti", [](platform::GameObject& root) {
    // Just over the top of the screen, whichever way it stands.
    root.transform().localPosition = glm::vec3(0.0f, 4.7f, 0.0f);
    const platform::ViewArea& tall = layout::kPortraitView;
    // The portrait view's centre plus half its height is its top edge; 0.2 more starts the shower
    // just out of sight.
    platform::placeInPortrait(root, platform::Pose({0.0f, tall.center.y + tall.size.y / 2.0f + 0.2f}, platform::ViewEdge::Top));
    auto& confetti = root.addComponent<platform::ParticleSystem>();
    confetti.sprite = art::game("confetti_white.svg", {0.2f, 0.2f}, art::kWhite);
    confetti.sortingLayer = "Effects";
    platform::ParticleSettings& s = confetti.settings;
    s.burst = 70;
    s.lifetime = 3.5f;
    s.speedMin = 1.0f;
    s.speedMax = 4.0f;
    s.angleDeg = -90.0f;
    s.spreadDeg = 150.0f;
    s.gravity = {0.0f, -1.2f};
    s.sizeMin = 0.12f;
    s.sizeMax = 0.22f;
    s.colors = {art::kGold, art::kRed, kConfettiBlue, kConfettiGreen, art::kWhite};
    root.addComponent<PlayOnStart>();
    // 3.5 + 0.5 = 4 seconds, taken from the lifetime so that a longer shower also lives longer.
    removeAfter(root, s.lifetime + 0.5f);
  });
}

platform::Prefab balloonBurstTemplate() {
  return platform::Prefab("BalloonBurst", [](platform::GameObject& root) {
    auto& star = root.addComponent<platform::SpriteRenderer>();
    star.sprite = art::game("burst.svg", {1.4f, 1.4f}, art::kGold);
    star.sortingLayer = "Windows";
    star.sortingOrder = 20;
    auto& sparks = root.addComponent<platform::ParticleSystem>();
    sparks.sprite = art::game("spark.svg", {0.25f, 0.25f}, art::kGold);
    sparks.sortingLayer = "Windows";
    sparks.sortingOrder = 21;
    sparks.settings.burst = 24;
    sparks.settings.lifetime = 0.7f;
    sparks.settings.speedMin = 1.5f;
    sparks.settings.speedMax = 3.5f;
    sparks.settings.gravity = {0.0f, -2.0f};
    root.addComponent<PlayOnStart>();
    // Just over the sparks' 0.7 seconds; the star has no timer of its own and goes with the root.
    removeAfter(root, 0.8f);
  });
}

platform::ParticleSystem& addCoinsBurst(platform::GameObject& parent, glm::vec2 at) {
  platform::GameObject& o = parent.scene().createObject("CoinsBurst", &parent);
  o.transform().localPosition = glm::vec3(at, 0.0f);
  auto& coins = o.addComponent<platform::ParticleSystem>();
  coins.sprite = art::game("coin.svg", {0.4f, 0.4f}, art::kGold);
  coins.sortingLayer = "Windows";
  coins.sortingOrder = 10;
  platform::ParticleSettings& s = coins.settings;
  s.burst = 60;
  s.lifetime = 2.2f;
  s.speedMin = 3.0f;
  s.speedMax = 7.5f;
  s.angleDeg = 90.0f;
  s.spreadDeg = 140.0f;
  // Read as units and seconds, a coin thrown straight up at 7.5 peaks about 4 units up after 1.1
  // seconds and is back at its start near 2.1, just inside its 2.2-second life.
  s.gravity = {0.0f, -7.0f};
  s.sizeMin = 0.3f;
  s.sizeMax = 0.45f;
  // Coins stay solid to the end of their life instead of fading like paper.
  s.fadeOut = false;
  return coins;
}

}  // namespace velmora
