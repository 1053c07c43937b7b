/*
 * Picks a tier for a win from its ratio to the bet per line, then runs the window for it as a
 * chain of tweens: spin in, count up, hold, spin out. The win and bet set through consider()
 * decide both whether the window is due and which title and fanfare open() uses. Each step starts
 * in the completion of the one before, and the last runs the stored closed callback.
 */
#include "game/windows/BigWinDisplay.h"

#include <cmath>
#include <cstdint>
#include <utility>

#include "game/controller/ScopedTween.h"
#include "game/controller/ScreenSounds.h"
#include "platform/CanvasGroup.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/ParticleSystem.h"
#include "platform/Scene.h"
#include "platform/TextLabel.h"
#include "platform/services/NumberFormat.h"

namespace velmora {
namespace {

constexpr float kTurnSeconds = 0.25f;   // opening and closing
constexpr float kCountSeconds = 1.0f;
constexpr float kHoldSeconds = 2.0f;

}  // namespace

std::optional<BigWinDisplay::Tier> BigWinDisplay::tier() const {
  // Highest tier first, since the first match wins. With a bet per line of 25 the thresholds are
  // 3750, 2500 and 1000, so a win of exactly 2500 is only a "Big Win!".
  const Tier tiers[] = {{WINAMOUNT_Epic, "EPIC Win!", 2}, {WINAMOUNT_Huge, "HUGE Win!", 1}, {WINAMOUNT_Big, "Big Win!", 0}};
  // Strictly above the threshold, widened so that a large bet cannot overflow it.
  for (const Tier& t : tiers) {
    if (std::int64_t{TotalWin} > std::int64_t{betPerLine_} * t.multiple) return t;
  }
  return std::nullopt;
}

void BigWinDisplay::open(std::function<void()> closed) {
  closed_ = std::move(closed);
  // Requires isDue() to be true: the tier is dereferenced unchecked.
  const Tier t = *tier();
  sounds_.fanfare(sounds_.clips().BigWinSounds[t.fanfare]);
  if (parts_.BigWinTitleText) parts_.BigWinTitleText->text = t.title;
  ProcessBigWinWindow();
}

// One value drives fade, size and a full turn: 0.5 is half transparent, half size and turned 180
// degrees.
void BigWinDisplay::setBigWinLook(float v) {
  if (!parts_.BigWinWindow) return;
  if (auto* group = parts_.BigWinWindow->getComponent<platform::CanvasGroup>()) group->alpha = v;
  parts_.BigWinWindow->transform().localScale = glm::vec3(v);
  parts_.BigWinWindow->transform().localEulerAngles = glm::vec3(0.0f, 0.0f, v * 360.0f);
}

// The four steps chain through their completions; the window always closes and hands the game on.
void BigWinDisplay::ProcessBigWinWindow() {
  if (confetti_) owner_.scene().instantiate(*confetti_);
  if (parts_.BigWinWindow) parts_.BigWinWindow->setActive(true);
  if (parts_.BigWinAmountText) parts_.BigWinAmountText->text = "0";
  sounds_.voice();
  if (parts_.CoinsBurst) parts_.CoinsBurst->play(true);
  setBigWinLook(0.0f);

  scopedTween(owner_.gameObject(), "BWinFadeIn", 0.0f, 1.0f, kTurnSeconds, [this](float v) { setBigWinLook(v); }, [this] {
    if (parts_.BigWinWindow) parts_.BigWinWindow->transform().localEulerAngles = glm::vec3(0.0f);
    const int total = TotalWin;
    // Set only after the spin-in, so a tap during the opening does nothing.
    counting_ = true;
    amountShown_ = false;
    scopedTween(
        owner_.gameObject(), "BFlashWinWait", 0.0f, static_cast<float>(total), kCountSeconds,
        [this, total](float v) {
          // Once a tap has shown the whole amount the count's time runs on and the amount stays.
          const std::int64_t shown = amountShown_ ? total : static_cast<std::int64_t>(std::trunc(v));
          if (parts_.BigWinAmountText) parts_.BigWinAmountText->text = platform::formatN0(shown);
        },
        [this, total] {
          counting_ = false;
          // Written from the integer, because the tween's float cannot hold every total above
          // 16,777,216 exactly.
          if (parts_.BigWinAmountText) parts_.BigWinAmountText->text = platform::formatN0(total);
          // A pure timer: without an update function its range has no effect.
          scopedTween(owner_.gameObject(), "BFlashWinWait2", 0.0f, static_cast<float>(total), kHoldSeconds, nullptr, [this] {
            scopedTween(owner_.gameObject(), "BFlashWin", 1.0f, 0.0f, kTurnSeconds, [this](float v) { setBigWinLook(v); }, [this] {
              if (parts_.BigWinWindow) {
                parts_.BigWinWindow->transform().localEulerAngles = glm::vec3(0.0f);
                parts_.BigWinWindow->setActive(false);
              }
              // Emptied before the call, so the callback can open the window again without its new
              // callback being lost.
              if (auto closed = std::exchange(closed_, nullptr)) closed();
            });
          });
        });
  });
}

void BigWinDisplay::showWholeAmount() {
  if (!counting()) return;
  amountShown_ = true;
  if (parts_.BigWinAmountText) parts_.BigWinAmountText->text = platform::formatN0(TotalWin);
}

}  // namespace velmora
