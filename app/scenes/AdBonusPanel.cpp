/*
 * Builds the pick-a-locker panel as one tree under a root that carries the AdBonusGame component.
 * The game's arrays are filled by index, so prize label i, door i and the number passed to
 * CLICK_Button all stand for the same locker. Sorting orders stack each locker as prize 1, door 2
 * and smoke 3, which keeps a prize covered while its door is drawn. The smoke is handed to the
 * game as a template, not as an object in the scene.
 */
#include "app/scenes/AdBonusPanel.h"

#include <memory>
#include <string>

#include "app/Art.h"
#include "app/UiBuilder.h"
#include "engine/reels/KillObject.h"
#include "platform/AudioSource.h"
#include "platform/Placement.h"
#include "platform/SpriteRenderer.h"

namespace velmora {
namespace {

constexpr const char* kLayer = "Windows";
// The art is drawn at 100 pixels to the world unit.
constexpr glm::vec2 kPanelSize{14.0f, 9.0f};
// Half this height, 1.92, lifts a door's centre from the bench top at 4.5 - 7.7 = -3.2 to -1.28,
// so its foot rests on the bench.
constexpr glm::vec2 kLockerSize{2.56f, 3.84f};
constexpr float kLockerSpacing = 4.0f;
// The lockers stand on the painted bench, whose top is 770 of the panel's 900 pixels down.
constexpr float kLockerY = -3.2f + kLockerSize.y / 2.0f;
constexpr float kTitleY = 3.39f;  // the painted title band
constexpr float kPuffSeconds = 0.8f;
// Portrait: the whole panel, smaller, across the screen's width in its middle.
constexpr float kPortraitScale = 9.0f / kPanelSize.x;
constexpr float kPortraitY = -1.0f;

platform::SpriteRef gameArt(const std::string& file, glm::vec2 size, glm::vec4 fallback) {
  return platform::makeSprite("art/game/" + file, size, fallback);
}

// The builder captures nothing, so it can still run after this function has returned, whenever a
// puff is made.
std::shared_ptr<const platform::Prefab> smokeTemplate() {
  return std::make_shared<const platform::Prefab>("Smoke", [](platform::GameObject& root) {
    auto& sprite = root.addComponent<platform::SpriteRenderer>();
    sprite.sprite = gameArt("smoke.svg", {1.6f, 1.6f}, {0.85f, 0.82f, 0.75f, 0.8f});
    sprite.sortingLayer = kLayer;
    sprite.sortingOrder = 3;
    root.addComponent<slots::KillObject>().KillTime = kPuffSeconds;
  });
}

}  // namespace

AdBonusGame& buildAdBonusPanel(platform::Scene& scene, platform::GameObject* parent) {
  AdBonusGame* game = nullptr;
  scene.build([&](platform::Scene& s) {
    platform::GameObject& panel = s.createObject("AdBonusPanel", parent);
    game = &panel.addComponent<AdBonusGame>();
    panel.addComponent<platform::AudioSource>();
    game->SOUND_CoverOpen = art::clip("cover_open.wav");
    game->SmokePrefab = smokeTemplate();

    platform::placeInPortrait(panel, platform::Pose({0.0f, kPortraitY}).withScale(glm::vec2(kPortraitScale)));
    // The panel is modal: nothing beneath it answers while the player picks, and the screen
    // beyond its edges is dimmed.
    ui::veil(panel, 0.55f, kLayer);
    ui::image(panel, "AdBonusBackground", gameArt("adbonus_panel.svg", kPanelSize, art::kNavy), {0.0f, 0.0f}, kLayer);
    ui::label(panel, "AdBonusTitle", "PICK A LOCKER!", {0.0f, kTitleY},
              {0.6f, {7.6f, 1.0f}, art::kGold, platform::TextAlign::Center, true}, kLayer);

    // Index 0, 1, 2 gives x = -4, 0, 4; the art files count from 1, so door 0 shows locker_1.svg.
    for (int i = 0; i < 3; ++i) {
      const auto at = static_cast<std::size_t>(i);
      const glm::vec2 pos{kLockerSpacing * static_cast<float>(i - 1), kLockerY};
      platform::TextLabel& prize = ui::label(panel, "PrizeText" + std::to_string(i), "", pos,
                                             {0.55f, {2.6f, 1.0f}, AdBonusGame::kDealtColour,
                                              platform::TextAlign::Center, true}, kLayer);
      prize.sortingOrder = 1;
      game->PrizeText[at] = &prize;

      platform::Image& door = ui::image(panel, "SelectionButtons" + std::to_string(i),
                                        gameArt("locker_" + std::to_string(i + 1) + ".svg", kLockerSize, art::kRed),
                                        pos, kLayer);
      door.sortingOrder = 2;
      auto& cover = door.gameObject().addComponent<platform::Button>();
      cover.size = kLockerSize;
      cover.minimumHit = glm::vec2(ui::kThumb);
      cover.handler = "CLICK_Button";
      cover.argument = i;
      // Both captures are by value: the handler runs long after this loop and this function's
      // locals are gone.
      cover.onClick = [game, i] { game->CLICK_Button(i); };
      game->SelectionButtons[at] = &cover;
    }
    panel.setActive(false);
  });
  // Valid only because the build callback has already run and set the pointer.
  return *game;
}

}  // namespace velmora
