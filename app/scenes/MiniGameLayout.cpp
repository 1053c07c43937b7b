/*
 * Builds the pick window and wires it to a MiniGame component: a batter button and an amount label
 * for each index, then the ball and the big hat. Entry i of HatButtons, entry i of WinAmountsText
 * and the argument given to CLICK_Shoot mean the same batter, so the two lists must be filled in
 * step. Parts get their landscape place when they are made and, where it differs, a portrait one
 * through placeInPortrait.
 */
#include "app/scenes/MiniGameLayout.h"

#include <algorithm>
#include <string>

#include "app/UiBuilder.h"
#include "app/scenes/GameArt.h"
#include "app/scenes/GameEffects.h"
#include "platform/AudioSource.h"
#include "platform/CanvasGroup.h"
#include "platform/Placement.h"
#include "platform/Scene.h"

namespace velmora {
namespace {

using platform::Pose;

constexpr const char* kLayer = "Windows";
constexpr float kBatterY = -1.0f;
constexpr glm::vec2 kBatterSize{1.3f, 1.625f};
// Neighbouring batters stand this much further apart than they are wide, for a thumb.
constexpr float kBatterGap = 0.2f;
// The amounts stand on the grass under the batters' feet, where the batters not picked leave
// them readable when all are revealed; a dark plaque keeps the grey ones clear of the grass.
constexpr float kAmountDrop = kBatterSize.y / 2.0f + 0.4f;
// Portrait: a tall window, its batters larger in rows of four on the grass.
constexpr glm::vec2 kPortraitWindowSize{8.8f, 13.0f};
constexpr float kPortraitWindowY = -1.0f;
constexpr int kPortraitPerRow = 4;
constexpr float kPortraitBatterScale = 1.25f;
constexpr float kPortraitPitch = 2.1f;
constexpr float kPortraitFirstRowY = 1.4f;  // in the window, whose middle is 0
constexpr float kPortraitRowPitch = 4.4f;
constexpr float kPortraitAmountDrop = kBatterSize.y * kPortraitBatterScale / 2.0f + 0.4f;

// Where batter i of n stands in the portrait window.
glm::vec2 portraitBatter(int i, int batters) {
  // Each row is centred on its own count. With 6 batters the first row of 4 stands at x -3.15,
  // -1.05, 1.05 and 3.15, and batters 4 and 5 go in row 1, at y 1.4 - 4.4 = -3.0, with x -1.05 and
  // 1.05.
  const int row = i / kPortraitPerRow;
  const int inRow = std::min(kPortraitPerRow, batters - row * kPortraitPerRow);
  const float x = (static_cast<float>(i % kPortraitPerRow) - static_cast<float>(inRow - 1) / 2.0f) * kPortraitPitch;
  return {x, kPortraitFirstRowY - kPortraitRowPitch * static_cast<float>(row)};
}

}  // namespace

MiniGame& buildMiniGame(platform::GameObject& root, int batters) {
  // At least one batter, since the spacing below divides by the count; a count of 0 or less is
  // built as 1, and one past kMaxBatters is cut to it.
  batters = std::clamp(batters, 1, MiniGame::kMaxBatters);
  platform::GameObject& object = root.scene().createObject("Minigame", &root);
  object.addComponent<platform::AudioSource>();
  auto& game = object.addComponent<MiniGame>();
  game.MusicStart = art::clip("minigame_music.wav");
  game.MusicEnd = art::clip("minigame_end.wav");
  game.SOUND_Pop = art::clip("pop.wav");
  game.SOUND_Shoot = art::clip("shoot.wav");
  game.BalloonBurstPrefab = std::make_shared<const platform::Prefab>(balloonBurstTemplate());
  // The batters are drawn with the first of these, so the frames must be set before the loop that
  // makes the buttons.
  game.PlayerFrames = {art::game("batter_1.svg", kBatterSize, art::kCream),
                       art::game("batter_2.svg", kBatterSize, art::kCream)};

  platform::GameObject& window = ui::image(object, "MGWindow", art::game("minigame_window.svg", {12.6f, 8.1f}),
                                           {0.0f, 0.0f}, kLayer)
                                     .gameObject();
  platform::placeInPortrait(window, Pose({0.0f, kPortraitWindowY})
                                        .withSize(kPortraitWindowSize)
                                        .withSprite(art::game("minigame_window_tall.svg", kPortraitWindowSize)));
  // A child of the window, so it comes and goes with it, and drawn at -1 to lie behind the
  // window's art.
  ui::veil(window, 0.6f, kLayer).gameObject().getComponent<platform::Image>()->sortingOrder = -1;
  game.MGWindow = &window;

  game.Line1 = &ui::label(window, "Line1", "", {0.0f, 3.02f},
                          {0.42f, {6.0f, 0.6f}, art::kCream, platform::TextAlign::Center, true}, kLayer);
  game.Line1->gameObject().addComponent<platform::CanvasGroup>();
  platform::placeInPortrait(game.Line1->gameObject(), Pose({0.0f, kPortraitWindowSize.y / 2.0f - 0.95f}));
  game.Line2 = &ui::label(window, "Line2", "", {0.0f, 2.2f},
                          {0.5f, {6.0f, 0.7f}, art::kGold, platform::TextAlign::Center, true}, kLayer);
  platform::placeInPortrait(game.Line2->gameObject(), Pose({0.0f, kPortraitWindowSize.y / 2.0f - 1.85f}));

  // Up to 8 batters stand 1.5 apart; beyond that they share a width of 12, so 10 of them stand 1.2
  // apart and their hit areas shrink to 1.0.
  const float spacing = std::min(kBatterSize.x + kBatterGap, 12.0f / static_cast<float>(batters));
  for (int i = 0; i < batters; ++i) {
    const glm::vec2 at{(static_cast<float>(i) - static_cast<float>(batters - 1) / 2.0f) * spacing, kBatterY};
    const glm::vec2 portraitAt = portraitBatter(i, batters);
    platform::Button& batter = ui::button(window, "HatButtons" + std::to_string(i), "CLICK_Shoot", "", at,
                                          game.PlayerFrames.front(), [&game, i] { game.CLICK_Shoot(i); }, kLayer);
    batter.argument = i;
    // The art's sides are empty: the hit area leaves the gap between neighbours free.
    batter.size.x = std::min(batter.size.x, spacing - kBatterGap);
    platform::placeInPortrait(batter.gameObject(), Pose(portraitAt).withScale(glm::vec2(kPortraitBatterScale)));
    game.HatButtons.push_back(&batter);
    platform::TextLabel& amount = ui::label(window, "WinAmountsText" + std::to_string(i), "", at - glm::vec2(0.0f, kAmountDrop),
                                            {0.3f, {spacing, 0.5f}, art::kWhite, platform::TextAlign::Center, true},
                                            kLayer);
    amount.sortingOrder = 2;
    platform::placeInPortrait(amount.gameObject(), Pose(portraitAt - glm::vec2(0.0f, kPortraitAmountDrop))
                                                       .withSize({kPortraitPitch - 0.1f, 0.5f}));
    // The plaque is the label's child and so moves and hides with it, its order of 1 keeping it
    // under the text at 2.
    platform::Image& plaque = ui::image(amount.gameObject(), "AmountPlaque", art::game("info_panel.svg", {spacing - 0.1f, 0.5f}),
                                        {0.0f, 0.0f}, kLayer);
    plaque.sortingOrder = 1;
    platform::placeInPortrait(plaque.gameObject(), Pose({0.0f, 0.0f}).withSize({kPortraitPitch - 0.3f, 0.5f}));
    game.WinAmountsText.push_back(&amount);
  }

  platform::Image& ball = ui::image(window, "Ball", art::game("mg_ball.svg", {0.7f, 0.7f}, art::kWhite), {0.0f, 0.0f}, kLayer);
  ball.sortingOrder = 5;
  game.Ball = &ball.gameObject();

  // Made under the minigame's object and not under the window, so the window's portrait place does
  // not move it and it can stay when the window is hidden. Order 30 puts it over the ball at 5. It
  // starts inactive.
  platform::Image& hat = ui::image(object, "BigHat", art::game("big_hat.svg", {2.0f, 2.0f}, {0.2f, 0.35f, 0.8f, 1.0f}),
                                   {0.0f, 0.0f}, kLayer);
  hat.sortingOrder = 30;
  hat.gameObject().setActive(false);
  game.BigHat = &hat.gameObject();
  return game;
}

}  // namespace velmora
