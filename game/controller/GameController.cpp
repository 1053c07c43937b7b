#include "game/controller/GameController.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/machine/Slot.h"
#include "engine/credits/SlotCredits.h"
#include "game/ads/AdViewer.h"
#include "game/progress/GameRecall.h"
#include "game/settings/PlayerSettings.h"
#include "game/screens/SceneNames.h"
#include "game/controller/ScopedTween.h"
#include "game/controller/SunportCallbacks.h"
#include "game/bonus/MiniGame.h"
#include "platform/Animator.h"
#include "platform/Scene.h"
#include "platform/Stage.h"
#include "platform/services/Log.h"
#include "platform/services/NumberFormat.h"
#include "platform/services/Random.h"

namespace velmora {
namespace {

std::string freeSpinsCaption(int count) { return "Free Spins: " + platform::formatN0(count); }


void setInteractable(platform::GameObject* object, bool on) {
  if (auto* button = object ? object->getComponent<platform::Button>() : nullptr) button->interactable = on;
}

}  // namespace

std::string GameController::winCaption(const slots::SlotWinData& win) {
  const std::string amount = " Wins " + platform::formatN0(win.paid);
  if (win.setName == SunportCallbacks::kJackpotSetName) return "Jackpot" + amount;
  if (win.lineNumber < 0) return "Scatter" + amount;
  return "Line " + std::to_string(win.lineNumber + 1) + amount;
}

int GameController::freeSpinsFor(int matches) {
  switch (matches) {
    case 3: return 5;
    case 4: return 10;
    case 5: return 15;
    default: return 0;
  }
}

platform::GameObject* GameController::freeSpinPanel() const {
  return parts.texts.FreeSpinsText ? parts.texts.FreeSpinsText->gameObject().parent() : nullptr;
}

void GameController::start() {
  PlayerSettings::Load();

  const auto sources = gameObject().getComponents<platform::AudioSource>();
  SoundPlayer = sources.empty() ? nullptr : sources.front();
  EffectsPlayer = sources.size() > 1 ? sources[1] : SoundPlayer;
  if (!parts.Credits && parts.SlotGame) parts.Credits = parts.SlotGame->refs.credits;
  UpdateBetButton();

  if (platform::GameObject* ads = scene().findWithTag(AdViewer::kTag)) Ads = ads->getComponent<AdViewer>();
  if (parts.windows.HelpWindow) parts.windows.HelpWindow->setActive(false);
  if (parts.windows.HistoryWindow) parts.windows.HistoryWindow->setActive(false);
  if (parts.texts.LineWinText) {
    LineWinTextCG = parts.texts.LineWinText->gameObject().getComponent<platform::CanvasGroup>();
    parts.texts.LineWinText->gameObject().setActive(false);
  }
  if (platform::GameObject* panel = freeSpinPanel()) panel->setActive(false);
  if (parts.texts.LastWinText) parts.texts.LastWinText->text = "Last Win: " + platform::formatN0(0);
  if (parts.windows.Minigame) parts.windows.Minigame->gameObject().setActive(false);

  UpdateTickets();
  PlayWinEffectSound();

  PlayerSettings::NextAdTimeStamp = services().clock->now() + NextAdTime * platform::kTicksPerMinute;

  UpdateBetButton();
  adOffer_.hideAdBonus();
  if (parts.bigWin.BigWinWindow) parts.bigWin.BigWinWindow->setActive(false);
  if (parts.Credits && parts.Credits->persistant) {
    const platform::PreferenceStore& prefs = *services().prefs;
    FreeSpins = std::max(0, prefs.getInt(kFreeSpinsOwedKey, 0));
    NeedsMiniGame = prefs.getInt(kBonusGameOwedKey, 0) == 1;
    if (FreeSpins > 0) showFreeSpins();
  }
  subscribe();
}

void GameController::storeOwed(int freeSpins) {
  if (!parts.Credits || !parts.Credits->persistant) return;
  platform::PreferenceStore& prefs = *services().prefs;
  if (freeSpins > 0) {
    prefs.setInt(kFreeSpinsOwedKey, freeSpins);
  } else {
    prefs.deleteKey(kFreeSpinsOwedKey);
  }
  if (NeedsMiniGame) {
    prefs.setInt(kBonusGameOwedKey, 1);
  } else {
    prefs.deleteKey(kBonusGameOwedKey);
  }
}

// A spin owed from before is finished by the machine itself; the free spins and the bonus game
// it leaves follow from it. Without one, what is owed is played at once.
void GameController::resumeOwed() {
  resumeChecked_ = true;
  if (parts.SlotGame && parts.SlotGame->hasPendingSpin()) return;
  if (FreeSpins > 0 || NeedsMiniGame) {
    setControlsInteractable(false);
    NextSpin();
  }
}

void GameController::subscribe() {
  using slots::Slot;
  connections_.push_back(platform::connect(Slot::OnIncrementBetPerLine, [this](int bet) { BetChanged(bet); }));
  connections_.push_back(platform::connect(Slot::OnDecrementBetPerLine, [this](int bet) { BetChanged(bet); }));
  connections_.push_back(
      platform::connect(Slot::OnSpinBegin, [this](const slots::SlotWinDataRef& win) { OnSpinBegin(win); }));
  connections_.push_back(platform::connect(Slot::OnReelLand, [this](int reel) { OnReelLand(reel); }));
  connections_.push_back(platform::connect(Slot::OnAnticipationScatterBegin,
                                           [this](const slots::SlotScatterHitData&) { OnAnticipationScatterBegin(); }));
  connections_.push_back(platform::connect(Slot::OnLineWinComputed,
                                           [this](const slots::SlotWinDataRef& win) { OnLineWinComputed(win); }));
  connections_.push_back(platform::connect(Slot::OnSpinDone, [this](std::int64_t won, std::int64_t bet) { OnSpinDone(won, bet); }));
  connections_.push_back(platform::connect(Slot::OnSpinDoneNoWins, [this] { OnSpinDoneNoWins(); }));
  connections_.push_back(platform::connect(
      Slot::OnLineWinDisplayed,
      [this](const slots::SlotWinDataRef& win, bool isFirstLoop) { OnLineWinDisplayed(win, isFirstLoop); }));
  connections_.push_back(platform::connect(Slot::OnSpinInsufficentCredits, [this] { OnSpinInsufficentCredits(); }));
  // The readout catches up when a win has been counted into the balance, also after the win
  // display has stopped refreshing it (a refused spin, a changed bet).
  connections_.push_back(platform::connect(Slot::OnCompletedCreditCountOff, [this](int) { UpdateTickets(); }));
}

// Only the screen that is showing hears the machine: a controller that goes with its scene
// takes its subscriptions along.
void GameController::onDestroy() {
  connections_.clear();
  *self_ = nullptr;
}

void GameController::update(float /*dt*/) {
  if (!resumeChecked_) resumeOwed();
  if (!windowOpen_ && dailyBonus_.isDue()) openWindow(dailyBonus_);
  if (!windowOpen_ && realityCheck_.isDue()) openWindow(realityCheck_);
  dailyBonus_.showCountdown();
  adOffer_.checkAdOffer();
  if (parts.buttons.SkipArea) {
    const bool counting = countUpRunning();
    if (parts.buttons.SkipArea->activeSelf() != counting) parts.buttons.SkipArea->setActive(counting);
  }
}

// The windows, one at a time.

void GameController::openWindow(ScreenWindow& window) {
  windowOpen_ = true;
  window.open([this] { windowClosed(); });
}

void GameController::windowClosed() {
  windowOpen_ = false;
  if (auto step = std::exchange(waiting_, nullptr)) step();
}

bool GameController::waitForWindow(std::function<void()> step) {
  if (!windowOpen_) return false;
  waiting_ = std::move(step);
  return true;
}

bool GameController::DisplayWinEffect() {
  // The bonus game comes first; the window is considered again with its win added.
  if (NeedsMiniGame || !parts.Credits) return false;
  TotalWin = parts.Credits->lastWin;
  platform::log::info("Last Win: " + std::to_string(TotalWin));
  if (!bigWin_.isDue()) return false;
  openWindow(bigWin_);
  return true;
}

void GameController::followUpWin() {
  showLastWin();  // this win, also while a big-win window shows it
  if (waitForWindow([this] { followUpWin(); })) return;
  if (!DisplayWinEffect()) NextSpin();
}

bool GameController::countUpRunning() const {
  const auto& tweens = stage().tweens();
  const bool credits = parts.Credits && parts.Credits->creditsTween.valid() && tweens.isActive(parts.Credits->creditsTween);
  return credits || bigWin_.counting();
}

bool GameController::finishCountUps() {
  if (!countUpRunning()) return false;
  bigWin_.showWholeAmount();
  // The balance first: the readout then counts to where the balance ends, and ends there at once.
  if (parts.Credits) parts.Credits->finishCreditCount();
  UpdateTickets();
  if (ticketsCountUp_.valid() && stage().tweens().isActive(ticketsCountUp_)) stage().tweens().complete(ticketsCountUp_);
  return true;
}

void GameController::CLICK_Skip() { finishCountUps(); }

void GameController::PRESS_Spin() {
  if (finishCountUps()) return;
  CLICK_Spin();
}

// Sounds.

void GameController::PlaySound(const platform::AudioClipRef& clip) {
  if (EffectsPlayer && clip) EffectsPlayer->playOneShot(clip, PlayerSettings::SoundVolume);
}

void GameController::PlayWinEffectSound() {
  if (parts.sounds.Voices.empty()) return;
  const auto i = static_cast<std::size_t>(platform::engineRandom().range(0, static_cast<int>(parts.sounds.Voices.size())));
  PlaySound(parts.sounds.Voices[i]);
}

void GameController::PlayStopSound() { PlaySound(parts.sounds.ReelsStopSound); }

// Labels.

void GameController::showTickets(std::int64_t shown) {
  if (parts.texts.TicketsText) parts.texts.TicketsText->text = platform::formatN0(shown);
  if (OnTicketsShown) OnTicketsShown(shown);
}

void GameController::UpdateTickets() {
  if (!parts.Credits) return;
  const int target = parts.Credits->totalCreditsReadout();
  // Asked again for the value it is counting to (NextSpin follows the display's own refresh in
  // the same frame), a running count goes on rather than jump to its end.
  if (target == LastTickets && stage().tweens().isKeyRunning("DecTickets", &gameObject())) return;
  const int old = LastTickets;
  LastTickets = target;
  showTickets(target);
  const platform::TweenId tween = scopedTween(
      gameObject(), "DecTickets", static_cast<float>(old), static_cast<float>(target), kTicketsCountSeconds,
      [this, old, target](float v) {
        // Kept between the two ends: a float rounds a balance near the top of an int past it.
        showTickets(std::clamp(static_cast<std::int64_t>(std::trunc(v)), std::int64_t{std::min(old, target)},
                               std::int64_t{std::max(old, target)}));
      },
      [this, target] {
        // A float does not hold every large balance exactly: the count ends on the balance itself.
        showTickets(target);
        PlayerSettings::Save();
      });
  // A rise ends at once when a tap finishes a win's count; the bet's fall runs its course.
  ticketsCountUp_ = target > old ? tween : platform::TweenId{};
}

void GameController::UpdateBetButton() {
  if (!parts.Credits) return;
  if (parts.texts.TotalBetText) parts.texts.TotalBetText->text = "Total Bet: " + platform::formatN0(parts.Credits->totalBet());
  if (parts.texts.BetText) parts.texts.BetText->text = platform::formatN0(parts.Credits->betPerLine);
}

void GameController::showFreeSpins() {
  if (platform::GameObject* panel = freeSpinPanel()) panel->setActive(true);
  if (parts.texts.FreeSpinsText) parts.texts.FreeSpinsText->text = freeSpinsCaption(FreeSpins);
}

// Controls.

void GameController::setControlsInteractable(bool on) {
  if (parts.buttons.Button_RaiseBet) parts.buttons.Button_RaiseBet->interactable = on;
  if (parts.buttons.Button_LowerBet) parts.buttons.Button_LowerBet->interactable = on;
  setInteractable(parts.buttons.ButtonSpin, on);
  setInteractable(parts.buttons.ButtonHelp, on);
  setInteractable(parts.buttons.ButtonHistory, on);
}

void GameController::CLICK_Spin() {
  if (SoundPlayer) {
    SoundPlayer->clip = parts.sounds.ReelsSpinMusic;
    SoundPlayer->loop = true;
    SoundPlayer->setVolume(PlayerSettings::MusicVolume);
    SoundPlayer->play();
  }
  PlaySound(parts.sounds.ButtonSound);
  // The free spin used is struck off in the save that stores the spin.
  if (FreeSpins > 0) storeOwed(FreeSpins - 1);
  if (parts.SlotGame) parts.SlotGame->spin(FreeSpins > 0);
  if (FreeSpins > 0) {
    --FreeSpins;
    if (FreeSpins == 0) {
      if (platform::GameObject* panel = freeSpinPanel()) panel->setActive(false);
    } else if (parts.texts.FreeSpinsText) {
      parts.texts.FreeSpinsText->text = freeSpinsCaption(FreeSpins);
    }
  }
}

void GameController::CLICK_RaiseBet() {
  PlaySound(parts.sounds.ButtonSound);
  if (parts.Credits) parts.Credits->incBetPerLine();
  UpdateBetButton();
}

void GameController::CLICK_LowerBet() {
  PlaySound(parts.sounds.ButtonSound);
  if (parts.Credits) parts.Credits->decBetPerLine();
  UpdateBetButton();
}

// The switch is read when a spin ends; turning it on while idle starts nothing.
void GameController::CLICK_AutoSpin() { PlaySound(parts.sounds.ButtonSound); }

void GameController::CLICK_Help() {
  if (parts.windows.HelpWindow) parts.windows.HelpWindow->setActive(true);
  PlaySound(parts.sounds.ButtonSound);
}

void GameController::CLICK_History() {
  if (parts.windows.HistoryWindow) parts.windows.HistoryWindow->setActive(true);
  PlaySound(parts.sounds.ButtonSound);
}

void GameController::CLICK_Options() {
  PlaySound(parts.sounds.ButtonSound);
  if (!parts.windows.OptionsScreen) return;
  platform::GameObject& window = scene().instantiate(*parts.windows.OptionsScreen, parts.windows.Holder);
  window.transform().localPosition = glm::vec3(0.0f);
}

void GameController::CLICK_Quit() {
  PlaySound(parts.sounds.ButtonSound);
  stage().loadScene(std::string(kTitleScene));
}

// Machine events.

void GameController::BetChanged(int /*bet*/) { UpdateBetButton(); }

void GameController::OnSpinBegin(const slots::SlotWinDataRef& /*win*/) {
  if (parts.Confetti) scene().instantiate(*parts.Confetti);
  UpdateTickets();
  setControlsInteractable(false);
}

void GameController::OnReelLand(int /*reel*/) { PlaySound(parts.sounds.ReelsStopSound); }

void GameController::OnAnticipationScatterBegin() { PlaySound(parts.sounds.SOUND_MoveUp); }

void GameController::playWinAnimations(const slots::SlotWinData& win) const {
  for (platform::GameObject* symbol : win.symbols) {
    if (auto* animator = symbol ? symbol->getComponent<platform::Animator>() : nullptr) animator->setTrigger("playwin");
  }
}

void GameController::OnLineWinComputed(const slots::SlotWinDataRef& win) {
  if (!win) return;
  const bool freeSpins = win->setName == kFreeSpinsSet;
  const bool bonusGame = win->setName == kBonusGameSet;
  if ((freeSpins || bonusGame) && win->matches == 3) playWinAnimations(*win);
  if (freeSpins) {
    FreeSpins += freeSpinsFor(win->matches);
    if (FreeSpins > 0) showFreeSpins();
    platform::log::info("FreeSpins Earned: " + std::to_string(FreeSpins));
  }
  if (bonusGame) {
    if (win->matches == 3) NeedsMiniGame = true;
    platform::log::info("Bonus Game Earned");
  }
  // Saved by the machine with the spin's win.
  if (freeSpins || bonusGame) storeOwed(FreeSpins);
}

void GameController::OnSpinDone(std::int64_t /*won*/, std::int64_t /*bet*/) {
  UpdateTickets();
  if (SoundPlayer) SoundPlayer->stop();
}

void GameController::OnSpinDoneNoWins() { NextSpin(); }

void GameController::OnLineWinDisplayed(const slots::SlotWinDataRef& win, bool isFirstLoop) {
  if (!win) return;
  UpdateTickets();
  if (isFirstLoop) {
    const bool freeSpins = win->setName == kFreeSpinsSet;
    const bool bonusGame = win->setName == kBonusGameSet;
    if (freeSpins || bonusGame) playWinAnimations(*win);
    if (win->paid >= 1) {
      DoneWins = false;
      PlaySound(parts.sounds.MultiLineWinSound);
      if (parts.texts.LineWinText) {
        parts.texts.LineWinText->gameObject().setActive(true);
        if (LineWinTextCG) LineWinTextCG->alpha = 0.0f;
        if (freeSpins) {
          if (const int added = freeSpinsFor(win->matches); added > 0) {
            parts.texts.LineWinText->text = "+ " + std::to_string(added) + " Free Spins";
          }
        } else if (bonusGame) {
          parts.texts.LineWinText->text = "Bonus Mini-Game!";
        } else {
          parts.texts.LineWinText->text = winCaption(*win);
        }
      }
      scopedTween(
          gameObject(), "LineWinTextCG", 0.0f, 1.0f, kCaptionFadeSeconds,
          [this](float v) {
            if (LineWinTextCG) LineWinTextCG->alpha = v;
          },
          nullptr);
    }
  }
  if (DoneWins || isFirstLoop) return;

  // The display has begun its second pass: the spin's follow-up starts, once.
  DoneWins = true;
  followUpWin();
  scopedTween(
      gameObject(), "LineWinTextCG", 1.0f, 0.0f, kCaptionFadeSeconds,
      [this](float v) {
        if (LineWinTextCG) LineWinTextCG->alpha = v;
      },
      [this] {
        if (parts.texts.LineWinText) parts.texts.LineWinText->gameObject().setActive(false);
      });
}

// An auto spin that the machine refuses raises nothing after this, so the controls would stay
// locked from the spin before: they are given back here, auto spin is switched off, and the
// spin loop started for the refused spin is stopped.
void GameController::OnSpinInsufficentCredits() {
  if (SoundPlayer) SoundPlayer->stop();
  if (parts.buttons.AutoSpin && parts.buttons.AutoSpin->isOn()) parts.buttons.AutoSpin->setIsOnWithoutNotify(false);
  setControlsInteractable(true);
}

void GameController::showLastWin() {
  if (parts.texts.LastWinText && parts.Credits) parts.texts.LastWinText->text = "Last Win: " + platform::formatN0(parts.Credits->lastWin);
}

void GameController::NextSpin() {
  showLastWin();
  UpdateTickets();
  // A box that opened beside the game (the daily bonus) is dealt with first.
  if (waitForWindow([this] { NextSpin(); })) return;
  // Nothing more belongs to the game that was played: its record closes with the balance.
  if (parts.Recall && !NeedsMiniGame && !NeedsAd && FreeSpins == 0) parts.Recall->gameEnded();

  if (NeedsMiniGame) {
    if (!parts.windows.Minigame) {
      DONE_Minigame(0);  // a screen without the bonus game plays it as won nothing
      return;
    }
    windowOpen_ = true;
    parts.windows.Minigame->gameObject().setActive(true);
    parts.windows.Minigame->Begin(
        [this](int amount) {
          windowClosed();
          DONE_Minigame(amount);
        },
        parts.Credits ? parts.Credits->betPerLine : 0);
  } else if (adOffer_.isDue()) {
    openWindow(adOffer_);
  } else if (FreeSpins > 0 || (parts.buttons.AutoSpin && parts.buttons.AutoSpin->isOn())) {
    CLICK_Spin();
  } else {
    setControlsInteractable(true);
  }
}

void GameController::DONE_Minigame(int amountWon) {
  NeedsMiniGame = false;
  storeOwed(FreeSpins);  // struck off in the save of its prize
  if (parts.windows.Minigame) parts.windows.Minigame->gameObject().setActive(false);
  if (parts.Recall) parts.Recall->bonusGameEnded(parts.windows.Minigame ? parts.windows.Minigame->Picks : std::vector<int>{}, amountWon);
  if (parts.Credits) {
    parts.Credits->depositCredits(amountWon);
    // Stored at once: otherwise the win would reach the store only with the next bet, and be
    // lost to a quit before it.
    parts.Credits->save();
  }
  UpdateTickets();
  if (parts.Credits) parts.Credits->lastWin += amountWon;
  followUpWin();
}

}  // namespace velmora
