#include "game/windows/BigWinDisplay.h"

#include <cmath>
#include <cstdint>
#include <utility>

#include "engine/credits/SlotCredits.h"
#include "game/controller/GameController.h"
#include "game/settings/PlayerSettings.h"
#include "game/controller/ScopedTween.h"
#include "platform/Scene.h"
#include "platform/services/NumberFormat.h"

namespace velmora {
namespace {

constexpr float kTurnSeconds = 0.25f;   // opening and closing
constexpr float kCountSeconds = 1.0f;
constexpr float kHoldSeconds = 2.0f;

}  // namespace

std::optional<BigWinDisplay::Tier> BigWinDisplay::tier() const {
  if (!c_.parts.Credits) return std::nullopt;
  const Tier tiers[] = {{c_.WINAMOUNT_Epic, "EPIC Win!", 2}, {c_.WINAMOUNT_Huge, "HUGE Win!", 1},
                        {c_.WINAMOUNT_Big, "Big Win!", 0}};
  // Strictly above the threshold, widened so that a large bet cannot overflow it.
  for (const Tier& t : tiers) {
    if (std::int64_t{c_.TotalWin} > std::int64_t{c_.parts.Credits->betPerLine} * t.multiple) return t;
  }
  return std::nullopt;
}

void BigWinDisplay::open(std::function<void()> closed) {
  closed_ = std::move(closed);
  const Tier t = *tier();
  if (c_.EffectsPlayer && c_.parts.sounds.BigWinSounds[t.fanfare]) {
    c_.EffectsPlayer->playOneShot(c_.parts.sounds.BigWinSounds[t.fanfare], PlayerSettings::MusicVolume);
  }
  if (c_.parts.bigWin.BigWinTitleText) c_.parts.bigWin.BigWinTitleText->text = t.title;
  ProcessBigWinWindow();
}

void BigWinDisplay::setBigWinLook(float v) {
  if (!c_.parts.bigWin.BigWinWindow) return;
  if (auto* group = c_.parts.bigWin.BigWinWindow->getComponent<platform::CanvasGroup>()) group->alpha = v;
  c_.parts.bigWin.BigWinWindow->transform().localScale = glm::vec3(v);
  c_.parts.bigWin.BigWinWindow->transform().localEulerAngles = glm::vec3(0.0f, 0.0f, v * 360.0f);
}

// The four steps chain through their completions. Their keys are scoped to the controller's
// object, so a message box (which animates under "BWinFadeIn" too) opening or closing meanwhile
// cannot stop the chain, and the window always closes and hands over to NextSpin.
void BigWinDisplay::ProcessBigWinWindow() {
  if (c_.parts.Confetti) c_.scene().instantiate(*c_.parts.Confetti);
  if (c_.parts.bigWin.BigWinWindow) c_.parts.bigWin.BigWinWindow->setActive(true);
  if (c_.parts.bigWin.BigWinAmountText) c_.parts.bigWin.BigWinAmountText->text = "0";
  c_.PlayWinEffectSound();
  if (c_.parts.bigWin.CoinsBurst) c_.parts.bigWin.CoinsBurst->play(true);
  setBigWinLook(0.0f);

  scopedTween(c_.gameObject(), "BWinFadeIn", 0.0f, 1.0f, kTurnSeconds, [this](float v) { setBigWinLook(v); }, [this] {
    if (c_.parts.bigWin.BigWinWindow) c_.parts.bigWin.BigWinWindow->transform().localEulerAngles = glm::vec3(0.0f);
    const int total = c_.TotalWin;
    counting_ = true;
    amountShown_ = false;
    scopedTween(
        c_.gameObject(), "BFlashWinWait", 0.0f, static_cast<float>(total), kCountSeconds,
        [this, total](float v) {
          // Once a tap has shown the whole amount the count's time runs on and the amount stays.
          const std::int64_t shown = amountShown_ ? total : static_cast<std::int64_t>(std::trunc(v));
          if (c_.parts.bigWin.BigWinAmountText) c_.parts.bigWin.BigWinAmountText->text = platform::formatN0(shown);
        },
        [this, total] {
          counting_ = false;
          if (c_.parts.bigWin.BigWinAmountText) c_.parts.bigWin.BigWinAmountText->text = platform::formatN0(total);
          scopedTween(c_.gameObject(), "BFlashWinWait2", 0.0f, static_cast<float>(total), kHoldSeconds, nullptr, [this] {
            scopedTween(c_.gameObject(), "BFlashWin", 1.0f, 0.0f, kTurnSeconds, [this](float v) { setBigWinLook(v); }, [this] {
              if (c_.parts.bigWin.BigWinWindow) {
                c_.parts.bigWin.BigWinWindow->transform().localEulerAngles = glm::vec3(0.0f);
                c_.parts.bigWin.BigWinWindow->setActive(false);
              }
              if (auto closed = std::exchange(closed_, nullptr)) closed();
              c_.NextSpin();
            });
          });
        });
  });
}

void BigWinDisplay::showWholeAmount() {
  if (!counting()) return;
  amountShown_ = true;
  if (c_.parts.bigWin.BigWinAmountText) c_.parts.bigWin.BigWinAmountText->text = platform::formatN0(c_.TotalWin);
}

}  // namespace velmora
