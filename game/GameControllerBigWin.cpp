// The big-win window of the game screen: a tier title, a fanfare and a voice call, confetti and
// a coin burst, the amount counted up, held and spun away, then NextSpin.
#include <cmath>
#include <cstdint>
#include <string>

#include "game/GlobalVars.h"
#include "engine/SlotCredits.h"
#include "game/GameController.h"
#include "game/ScopedTween.h"
#include "platform/Scene.h"
#include "platform/services/Log.h"
#include "platform/services/NumberFormat.h"

namespace velmora {
namespace {

constexpr float kTurnSeconds = 0.25f;   // opening and closing
constexpr float kCountSeconds = 1.0f;
constexpr float kHoldSeconds = 2.0f;

}  // namespace

bool GameController::DisplayWinEffect() {
  // The bonus game comes first; the window is considered again with its win added.
  if (NeedsMiniGame || !Credits) return false;
  TotalWin = Credits->lastWin;
  platform::log::info("Last Win: " + std::to_string(TotalWin));

  struct Tier {
    int multiple;
    const char* title;
    std::size_t fanfare;
  };
  const Tier tiers[] = {{WINAMOUNT_Epic, "EPIC Win!", 2}, {WINAMOUNT_Huge, "HUGE Win!", 1}, {WINAMOUNT_Big, "Big Win!", 0}};
  // Strictly above the threshold, widened so that a large bet cannot overflow it.
  const Tier* tier = nullptr;
  for (const Tier& t : tiers) {
    if (std::int64_t{TotalWin} > std::int64_t{Credits->betPerLine} * t.multiple) {
      tier = &t;
      break;
    }
  }
  if (!tier) return false;

  if (EffectsPlayer && BigWinSounds[tier->fanfare]) {
    EffectsPlayer->playOneShot(BigWinSounds[tier->fanfare], GlobalVars::MusicVolume);
  }
  if (BigWinTitleText) BigWinTitleText->text = tier->title;
  ProcessBigWinWindow();
  return true;
}

void GameController::setBigWinLook(float v) {
  if (!BigWinWindow) return;
  if (auto* group = BigWinWindow->getComponent<platform::CanvasGroup>()) group->alpha = v;
  BigWinWindow->transform().localScale = glm::vec3(v);
  BigWinWindow->transform().localEulerAngles = glm::vec3(0.0f, 0.0f, v * 360.0f);
}

// The four steps chain through their completions. Their keys are scoped to this object, so a
// message box (which animates under "BWinFadeIn" too) opening or closing meanwhile cannot stop
// the chain, and the window always closes and hands over to NextSpin.
void GameController::ProcessBigWinWindow() {
  if (Confetti) scene().instantiate(*Confetti);
  if (BigWinWindow) BigWinWindow->setActive(true);
  if (BigWinAmountText) BigWinAmountText->text = "0";
  PlayWinEffectSound();
  if (CoinsBurst) CoinsBurst->play(true);
  setBigWinLook(0.0f);

  scopedTween(gameObject(), "BWinFadeIn", 0.0f, 1.0f, kTurnSeconds, [this](float v) { setBigWinLook(v); }, [this] {
    if (BigWinWindow) BigWinWindow->transform().localEulerAngles = glm::vec3(0.0f);
    const int total = TotalWin;
    scopedTween(
        gameObject(), "BFlashWinWait", 0.0f, static_cast<float>(total), kCountSeconds,
        [this](float v) {
          if (BigWinAmountText) BigWinAmountText->text = platform::formatN0(static_cast<std::int64_t>(std::trunc(v)));
        },
        [this, total] {
          if (BigWinAmountText) BigWinAmountText->text = platform::formatN0(total);
          scopedTween(gameObject(), "BFlashWinWait2", 0.0f, static_cast<float>(total), kHoldSeconds, nullptr, [this] {
            scopedTween(gameObject(), "BFlashWin", 1.0f, 0.0f, kTurnSeconds, [this](float v) { setBigWinLook(v); },
                        [this] {
                          if (BigWinWindow) {
                            BigWinWindow->transform().localEulerAngles = glm::vec3(0.0f);
                            BigWinWindow->setActive(false);
                          }
                          NextSpin();
                        });
          });
        });
  });
}

}  // namespace velmora
