/*
 * Lays out the batter-picking game and returns its MiniGame component with the parts filled in.
 * Each batter is a button with an amount label below it, and both lists share one index, the one
 * the button passes to CLICK_Shoot. Sorting orders settle what covers what, from the veil at -1
 * through plaque, amount and ball up to the hat at 30.
 */
#include "app/scenes/MiniGameLayout.h"

#include <algorithm>
#include <string>

#include "app/UiBuilder.h"
#include "app/scenes/GameArt.h"
#include "app/scenes/GameEffects.h"
#include "platform/AudioSource.h"
#include "platform/CanvasGroup.h"
#include "platform/Scene.h"

namespace velmora {
namespace {
constexpr const char* kLayer = "Windows";
constexpr float kBatterY = -1.0f;
constexpr glm::vec2 kBatterSize{1.3f, 1.625f};
// The amounts stand on the grass under the batters' feet, where the batters not picked leave
// them readable when all are revealed; a dark plaque keeps the grey ones clear of the grass.
constexpr float kAmountY = kBatterY - kBatterSize.y / 2.0f - 0.4f;
}  // namespace

MiniGame& buildMiniGame(platform::GameObject& root, int batters) {
  // At least one batter keeps the spacing below from dividing by zero; the upper bound is
  // MiniGame's own limit.
  batters = std::clamp(batters, 1, MiniGame::kMaxBatters);
  platform::GameObject& object = root.scene().createObject("Minigame", &root);
  object.addComponent<platform::AudioSource>();
  auto& game = object.addComponent<MiniGame>();
  game.MusicStart = art::clip("minigame_music.wav");
  game.MusicEnd = art::clip("minigame_end.wav");
  game.SOUND_Pop = art::clip("pop.wav");
  game.SOUND_Shoot = art::clip("shoot.wav");
  game.BalloonBurstPrefab = std::make_shared<const platform::Prefab>(balloonBurstTemplate());
  // The frames must be filled before the buttons are made, which use the first one as their
  // picture.
  game.PlayerFrames = {art::game("batter_1.svg", kBatterSize, art::kCream),
                       art::game("batter_2.svg", kBatterSize, art::kCream)};

  platform::GameObject& window = ui::image(object, "MGWindow", art::game("minigame_window.svg", {12.6f, 8.1f}),
                                           {0.0f, 0.0f}, kLayer)
                                     .gameObject();
  // The veil is a child of the window, so it comes and goes with it, and -1 puts it behind the
  // window's own picture.
  ui::veil(window, 0.6f, kLayer).gameObject().getComponent<platform::Image>()->sortingOrder = -1;
  game.MGWindow = &window;

  game.Line1 = &ui::label(window, "Line1", "", {0.0f, 3.02f},
                          {0.42f, {6.0f, 0.6f}, art::kCream, platform::TextAlign::Center, true}, kLayer);
  game.Line1->gameObject().addComponent<platform::CanvasGroup>();
  game.Line2 = &ui::label(window, "Line2", "", {0.0f, 2.2f},
                          {0.5f, {6.0f, 0.7f}, art::kGold, platform::TextAlign::Center, true}, kLayer);

  // Up to eight batters stand 1.45 apart; more would share a width of 11.6, so ten would stand
  // 1.16 apart.
  const float spacing = std::min(1.45f, 11.6f / static_cast<float>(batters));
  for (int i = 0; i < batters; ++i) {
    const float x = (static_cast<float>(i) - static_cast<float>(batters - 1) / 2.0f) * spacing;
    // i is captured by value because the loop has moved on by the time a click comes; the
    // component is captured by reference.
    platform::Button& batter = ui::button(window, "HatButtons" + std::to_string(i), "CLICK_Shoot", "", {x, kBatterY},
                                          game.PlayerFrames.front(), [&game, i] { game.CLICK_Shoot(i); }, kLayer);
    batter.argument = i;
    game.HatButtons.push_back(&batter);
    platform::TextLabel& amount = ui::label(window, "WinAmountsText" + std::to_string(i), "", {x, kAmountY},
                                            {0.3f, {spacing, 0.5f}, art::kWhite, platform::TextAlign::Center, true},
                                            kLayer);
    amount.sortingOrder = 2;
    ui::image(amount.gameObject(), "AmountPlaque", art::game("info_panel.svg", {spacing - 0.1f, 0.5f}),
              {0.0f, 0.0f}, kLayer)
        .sortingOrder = 1;
    game.WinAmountsText.push_back(&amount);
  }

  platform::Image& ball = ui::image(window, "Ball", art::game("mg_ball.svg", {0.7f, 0.7f}, art::kWhite), {0.0f, 0.0f}, kLayer);
  ball.sortingOrder = 5;
  game.Ball = &ball.gameObject();

  // The hat belongs to the outer object and not to the window, so hiding the window does not hide
  // it. It starts inactive.
  platform::Image& hat = ui::image(object, "BigHat", art::game("big_hat.svg", {2.0f, 2.0f}, {0.2f, 0.35f, 0.8f, 1.0f}),
                                   {0.0f, 0.0f}, kLayer);
  hat.sortingOrder = 30;
  hat.gameObject().setActive(false);
  game.BigHat = &hat.gameObject();
  return game;
}

}  // namespace velmora
