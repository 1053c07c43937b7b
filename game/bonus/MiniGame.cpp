/*
 * Runs the bonus game as a chain of tweens, each starting the next step from its completion. Begin
 * resets the row, deals the amounts and opens picking; CLICK_Shoot throws the ball and tilts the
 * batter, and EndThrow books the amount and either reopens picking or starts closeWindow, which
 * reports the total. CanPick is the shared gate: it admits a pick and keeps the prompt flashing,
 * and it stays false from the click until EndThrow. HatsLeft decides when the game ends.
 */
#include "game/bonus/MiniGame.h"

#include <algorithm>
#include <utility>

#include "game/settings/PlayerSettings.h"
#include "game/controller/ScopedTween.h"
#include "platform/CanvasGroup.h"
#include "platform/Image.h"
#include "platform/Scene.h"
#include "platform/services/NumberFormat.h"
#include "platform/services/RandomStreams.h"

namespace velmora {
namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr float kHatScale = 5.0f;
constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kGrey{0.5f, 0.5f, 0.5f, 1.0f};

// SelectText names the picks left as "{0}".
std::string withCount(const std::string& format, int count) {
  // Only the first mark is replaced, so "Pick a Batter ({0} Left)" with 3 gives "Pick a Batter (3
  // Left)". A text without the mark comes back unchanged.
  std::string out = format;
  if (const auto at = out.find("{0}"); at != std::string::npos) out.replace(at, 3, std::to_string(count));
  return out;
}

}  // namespace

int MiniGame::batterCount() const {
  // An index below this count is valid in HatButtons, WinAmountsText and WinAmount alike: 12
  // buttons with 10 labels give 10 batters. The pointers in that range are used without a null
  // check, so they must be set.
  return static_cast<int>(std::min({HatButtons.size(), WinAmountsText.size(), std::size_t{kMaxBatters}}));
}

void MiniGame::playOnce(const platform::AudioClipRef& clip, float volume) {
  if (SoundPlayer && clip) SoundPlayer->playOneShot(clip, volume);
}

void MiniGame::setLine1Alpha(float v) {
  if (!Line1) return;
  if (auto* group = Line1->gameObject().getComponent<platform::CanvasGroup>()) group->alpha = v;
}

void MiniGame::scaleBigHat(float v, float z) {
  if (BigHat) BigHat->transform().localScale = glm::vec3(kHatScale * v, kHatScale * v, z);
}

void MiniGame::setPrompt() {
  if (Line1) Line1->text = withCount(SelectText, HatsLeft);
}

void MiniGame::Begin(DONE_Minigame FinishedFunction, int betamount) {
  HatsLeft = kPicks;
  BetAmount = betamount > 0 ? betamount : kFallbackBet;

  gameObject().setActive(true);
  SoundPlayer = gameObject().getComponent<platform::AudioSource>();
  Finished = std::move(FinishedFunction);
  if (Line1) Line1->text.clear();
  if (Line2) Line2->text.clear();

  if (BigHat) BigHat->setActive(true);
  if (MGWindow) MGWindow->setActive(false);
  // The hat grows to full size before the window appears behind it, then shrinks away. The rest of
  // Begin does not wait for this, so the row is reset and dealt while the hat is still growing.
  scopedTween(gameObject(), "MGFadeIn", 0.0f, 1.0f, kFadeSeconds, [this](float v) { scaleBigHat(v, 0.0f); },
              [this] {
                if (MGWindow) MGWindow->setActive(true);
                scopedTween(gameObject(), "MGFadeOut", 1.0f, 0.0f, kFadeSeconds,
                            [this](float v) { scaleBigHat(v, 0.0f); },
                            [this] {
                              if (BigHat) BigHat->setActive(false);
                            });
              });

  MGAmountTotal = 0;
  Picks.clear();
  WinAmount.fill(0);
  for (int i = 0; i < batterCount(); ++i) {
    platform::Button& button = *HatButtons[static_cast<std::size_t>(i)];
    button.interactable = true;
    button.gameObject().setActive(true);
    platform::TextLabel& amount = *WinAmountsText[static_cast<std::size_t>(i)];
    // The labels must start hidden, because EndThrow later takes a visible one to mean that its
    // batter was picked.
    amount.gameObject().setActive(false);
    amount.color = kWhite;
    if (auto* image = button.gameObject().getComponent<platform::Image>(); image && !PlayerFrames.empty()) {
      image->sprite = PlayerFrames.front();
    }
    // Undoes the tilt of 85 degrees that a pick in an earlier game left on the batter.
    button.transform().localEulerAngles = glm::vec3(0.0f);
  }

  SetupAmounts();
  UpdateMiniGameAmounts();

  if (Line1) Line1->gameObject().setActive(true);
  if (Line2) Line2->gameObject().setActive(true);
  setPrompt();
  FlashTextLine1();

  if (PlayerSettings::Music == 1 && SoundPlayer && MusicStart) {
    SoundPlayer->loop = true;
    SoundPlayer->clip = MusicStart;
    SoundPlayer->play();
  }

  // Must be set before the call below, since FlashTextLine1 returns at once while picking is
  // closed.
  CanPick = true;
  FlashTextLine1();
  if (Ball) Ball->setActive(false);
}

void MiniGame::SetupAmounts() {
  platform::Random& random = platform::randomStream(kDealStream);
  const int count = batterCount();
  for (int i = 0; i < count; ++i) {
    // The upper end of range is excluded, so the factor runs from 10 to 55 in steps of 5. With a
    // bet of 25 that is 250 to 1,375.
    WinAmount[static_cast<std::size_t>(i)] = (10 + 5 * random.range(0, 10)) * BetAmount;
    WinAmountsText[static_cast<std::size_t>(i)]->text = platform::formatN0(WinAmount[static_cast<std::size_t>(i)]);
  }
  // With no batters there is no position to draw, and the label lookup below would be out of
  // range.
  if (count == 0) return;
  // Exactly one batter hides the large amount.
  const auto j = static_cast<std::size_t>(random.range(0, count));
  // Replaces the ordinary amount already dealt to this batter. The factor runs from 250 to 345, so
  // a bet of 25 gives 6,250 to 8,625.
  WinAmount[j] = (250 + 5 * random.range(0, 20)) * BetAmount;
  WinAmountsText[j]->text = platform::formatN0(WinAmount[j]);
}

void MiniGame::UpdateMiniGameAmounts() {
  if (!Line2) return;
  if (MGAmountTotal <= 0) {
    Line2->gameObject().setActive(false);
    return;
  }
  Line2->text = "Won: " + platform::formatN0(MGAmountTotal);
  Line2->gameObject().setActive(true);
}

// The prompt flashes while a pick is possible; once picking stops the loop ends at its next
// check and the alpha stays where it was.
void MiniGame::FlashTextLine1() {
  // One round takes 1.5 seconds: a quarter to fade in, one held and a quarter to fade out, after
  // which the method calls itself again.
  if (!CanPick) return;
  scopedTween(gameObject(), "FlashLassoWinIn", 0.0f, 1.0f, 0.25f, [this](float v) { setLine1Alpha(v); }, [this] {
    scopedTween(gameObject(), "FlashLassoWinWait", 0.0f, 1.0f, 1.0f, nullptr, [this] {
      if (!CanPick) return;
      scopedTween(gameObject(), "FlashLassoWinOut", 1.0f, 0.0f, 0.25f, [this](float v) { setLine1Alpha(v); },
                  [this] {
                    if (CanPick) FlashTextLine1();
                  });
    });
  });
}

void MiniGame::CLICK_Shoot(int Which) {
  if (!CanPick) return;
  if (Which < 0 || Which >= batterCount()) return;
  platform::Button& button = *HatButtons[static_cast<std::size_t>(Which)];
  if (!button.gameObject().activeSelf()) return;  // already picked

  if (Line1) Line1->text.clear();
  playOnce(SOUND_Shoot, PlayerSettings::SoundVolume);
  // Closes picking for the whole throw, half a second of ball and a quarter of tilt, so two throws
  // cannot overlap.
  CanPick = false;

  if (Ball) {
    Ball->setActive(true);
    Ball->transform().setPosition(button.transform().position() + glm::vec3(0.0f, 2.0f, 0.0f));
    Ball->transform().localScale = glm::vec3(1.0f);
  }
  // The ball stays above the batter and only shrinks, from full size to a quarter.
  scopedTween(
      gameObject(), "Throw Ball", 1.0f, 0.25f, 0.5f,
      [this](float v) {
        if (Ball) Ball->transform().localScale = glm::vec3(v, v, 1.0f);
      },
      [this, Which] {
        if (Ball) Ball->setActive(false);
        playOnce(SOUND_Pop, PlayerSettings::SoundVolume);
        platform::Transform& batter = HatButtons[static_cast<std::size_t>(Which)]->transform();
        // The step keeps a reference to the batter's transform, so the button must live until the
        // tilt ends.
        scopedTween(gameObject(), "TiltPlayer", 0.0f, -85.0f, 0.25f,
                    [&batter](float v) { batter.localEulerAngles = glm::vec3(v, 0.0f, 0.0f); },
                    [this, Which] { EndThrow(Which); });
      });
}

void MiniGame::EndThrow(int Which) {
  platform::GameObject& batter = HatButtons[static_cast<std::size_t>(Which)]->gameObject();
  batter.setActive(false);
  --HatsLeft;

  if (BalloonBurstPrefab) {
    const glm::vec3 at = batter.transform().position();
    platform::GameObject& burst = scene().instantiate(*BalloonBurstPrefab, &gameObject());
    burst.transform().setPosition(glm::vec3(at.x, at.y + 0.5f, 0.0f));
    burst.transform().localScale = glm::vec3(1.0f);
  }

  // The label is shown before the closing loop below, which therefore skips it and leaves it
  // white.
  ShowWinAmount(Which);
  // With a bet of 25, picks of 250, 6,250 and 500 bring the total to 7,000.
  MGAmountTotal += WinAmount[static_cast<std::size_t>(Which)];
  Picks.push_back(WinAmount[static_cast<std::size_t>(Which)]);
  UpdateMiniGameAmounts();

  // HatsLeft goes 3, 2, 1, 0. After the third pick CanPick is not set again, so further clicks are
  // ignored while the window closes.
  if (HatsLeft > 0) {
    CanPick = true;
    setPrompt();
    FlashTextLine1();
    return;
  }

  if (SoundPlayer) SoundPlayer->stop();
  playOnce(MusicEnd, PlayerSettings::MusicVolume);
  // The amounts not picked are shown too, in grey; they are not won.
  for (int i = 0; i < batterCount(); ++i) {
    platform::TextLabel& amount = *WinAmountsText[static_cast<std::size_t>(i)];
    if (amount.gameObject().activeInHierarchy()) continue;
    amount.gameObject().setActive(true);
    amount.color = kGrey;
  }
  // A plain wait of 3 seconds that leaves time to read the amounts; with no step action, the
  // values 1 and 10 have no effect.
  scopedTween(gameObject(), "EndWait", 1.0f, 10.0f, 3.0f, nullptr, [this] { closeWindow(); });
}

void MiniGame::closeWindow() {
  if (BigHat) BigHat->setActive(true);
  scopedTween(gameObject(), "MGFadeIn", 0.0f, 1.0f, kFadeSeconds, [this](float v) { scaleBigHat(v, 1.0f); }, [this] {
    // Hidden only once the hat has grown to full size, the reverse of the opening.
    if (MGWindow) MGWindow->setActive(false);
    scopedTween(gameObject(), "MGFadeOut", 1.0f, 0.0f, kFadeSeconds, [this](float v) { scaleBigHat(v, 1.0f); },
                [this] {
                  if (BigHat) BigHat->setActive(false);
                  // The panel is switched off before the callback runs. The other way round, a
                  // game begun inside the callback would be hidden straight away.
                  ResetForClose();
                  // The callback may begin the next game at once, so it is taken first.
                  if (auto finished = std::exchange(Finished, nullptr)) finished(MGAmountTotal);
                });
  });
}

void MiniGame::ShowWinAmount(int Which) {
  WinAmountsText[static_cast<std::size_t>(Which)]->gameObject().setActive(true);
}

void MiniGame::ResetForClose() { gameObject().setActive(false); }

void MiniGame::PlayVoice() {
  if (Voices.empty()) return;
  // Drawn from a separate stream, so that playing a voice does not shift the amounts dealt from
  // kDealStream.
  const auto i = static_cast<std::size_t>(platform::randomStream("voices").range(0, static_cast<int>(Voices.size())));
  playOnce(Voices[i], PlayerSettings::SoundVolume);
}

}  // namespace velmora
