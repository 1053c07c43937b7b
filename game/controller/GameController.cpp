#include "game/controller/GameController.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/credits/SlotCredits.h"
#include "engine/display/CreditCountUp.h"
#include "engine/display/SlotWins.h"
#include "engine/machine/Slot.h"
#include "game/ads/AdViewer.h"
#include "game/bonus/MiniGame.h"
#include "game/controller/GameFeatures.h"
#include "game/effects/WinAnimations.h"
#include "game/progress/BonusNames.h"
#include "game/progress/GameRecall.h"
#include "game/progress/PlaySession.h"
#include "game/screens/SceneNames.h"
#include "game/settings/PlayerSettings.h"
#include "platform/Button.h"
#include "platform/Scene.h"
#include "platform/Stage.h"
#include "platform/Toggle.h"
#include "platform/services/Log.h"
#include "platform/services/NumberFormat.h"

namespace velmora {
namespace {

void setInteractable(platform::GameObject* object, bool on) {
  if (auto* button = object ? object->getComponent<platform::Button>() : nullptr) button->interactable = on;
}

bool isFeature(const slots::FeatureRules& rules, const slots::SpinWin& win) {
  return win.setName == rules.freeSpins.set || win.setName == rules.bonusGame.set;
}

}  // namespace

std::string GameController::winCaption(const slots::SpinWin& win, const slots::FeatureRules& rules) {
  const std::string amount = " Wins " + platform::formatN0(win.paid);
  if (win.setName == rules.jackpots.set) return "Jackpot" + amount;
  if (win.lineNumber < 0) return "Scatter" + amount;
  return "Line " + std::to_string(win.lineNumber + 1) + amount;
}

GameController::GameController()
    : adOffer_(parts.windows, parts.sounds, *this,
               AdOffer::Hooks{[this](int amount) { payPrize(amount); },
                              [this](int amount) {
                                PlaySession::BonusesReceived += amount;  // a video's prize, not play
                                DONE_Minigame(amount);
                              },
                              [this] { NextSpin(); }}),
      dailyBonus_(parts.windows, parts.texts, *this, [this](int amount) { payDailyBonus(amount); }),
      realityCheck_(parts.windows,
                    RealityCheck::Hooks{
                        [this] {
                          const MiniGame* bonus = parts.windows.Minigame;
                          if (flow_.NeedsMiniGame || (bonus && bonus->gameObject().activeSelf())) return false;
                          // Over a turning reel the box would hide the outcome: it waits for the spin to stop.
                          const slots::Slot* slot = parts.SlotGame;
                          return !slot || (slot->state() != slots::SlotState::spinning &&
                                           slot->state() != slots::SlotState::snapping);
                        },
                        [this] {
                          if (parts.buttons.AutoSpin && parts.buttons.AutoSpin->isOn()) {
                            parts.buttons.AutoSpin->setIsOnWithoutNotify(false);
                          }
                          CLICK_Quit();
                        }}) {}

void GameController::start() {
  PlayerSettings::Load();

  sounds_.attach(gameObject());
  if (!parts.Credits && parts.SlotGame) parts.Credits = parts.SlotGame->refs().credits;
  UpdateBetButton();

  if (platform::GameObject* ads = scene().findWithTag(AdViewer::kTag)) adOffer_.attach(ads->getComponent<AdViewer>());
  if (parts.windows.HelpWindow) parts.windows.HelpWindow->setActive(false);
  if (parts.windows.HistoryWindow) parts.windows.HistoryWindow->setActive(false);
  labels_.start();
  if (parts.windows.Minigame) parts.windows.Minigame->gameObject().setActive(false);

  UpdateTickets();
  sounds_.voice();

  PlayerSettings::NextAdTimeStamp = services().clock->now() + AdOffer::NextAdTime * platform::kTicksPerMinute;

  adOffer_.hideAdBonus();
  if (parts.bigWin.BigWinWindow) parts.bigWin.BigWinWindow->setActive(false);
  if (parts.Credits && parts.Credits->persistant) {
    const platform::PreferenceStore& prefs = *services().prefs;
    flow_.FreeSpins = std::max(0, prefs.getInt(kFreeSpinsOwedKey, 0));
    flow_.NeedsMiniGame = prefs.getInt(kBonusGameOwedKey, 0) == 1;
    labels_.showFreeSpins(flow_.FreeSpins);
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
  if (flow_.NeedsMiniGame) {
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
  if (flow_.FreeSpins > 0 || flow_.NeedsMiniGame) {
    setControlsInteractable(false);
    NextSpin();
  }
}

void GameController::subscribe() {
  if (!parts.SlotGame) return;
  slots::SlotSignals& s = parts.SlotGame->signals();
  connections_.push_back(platform::connect(s.OnIncrementBetPerLine, [this](int) { UpdateBetButton(); }));
  connections_.push_back(platform::connect(s.OnDecrementBetPerLine, [this](int) { UpdateBetButton(); }));
  connections_.push_back(platform::connect(s.OnSpinBegin, [this](const slots::SpinWin*) { OnSpinBegin(); }));
  connections_.push_back(platform::connect(s.OnReelLand, [this](int) { sounds_.play(parts.sounds.ReelsStopSound); }));
  connections_.push_back(platform::connect(s.OnAnticipationScatterBegin,
                                           [this](const slots::SlotScatterHitData&) { sounds_.play(parts.sounds.SOUND_MoveUp); }));
  connections_.push_back(platform::connect(s.OnSpinOutcome, [this](const slots::SpinOutcome& o) { OnSpinOutcome(o); }));
  connections_.push_back(platform::connect(s.OnSpinDone, [this](std::int64_t, std::int64_t) {
    UpdateTickets();
    sounds_.stopSpinLoop();
  }));
  connections_.push_back(platform::connect(s.OnSpinDoneNoWins, [this] { NextSpin(); }));
  connections_.push_back(platform::connect(
      s.OnAllWinsComputed, [this](const slots::SpinOutcome& o, std::int64_t) { OnAllWinsComputed(o); }));
  connections_.push_back(platform::connect(
      s.OnLineWinDisplayed, [this](const slots::SpinWin& win, bool isFirstLoop) { OnLineWinDisplayed(win, isFirstLoop); }));
  connections_.push_back(platform::connect(s.OnSpinInsufficentCredits, [this] { OnSpinInsufficentCredits(); }));
  // The readout catches up when a win has been counted into the balance, also after the win
  // display has stopped refreshing it (a refused spin, a changed bet).
  connections_.push_back(platform::connect(s.OnCompletedCreditCountOff, [this](int) { UpdateTickets(); }));
}

// Only the screen that is showing hears the machine: a controller that goes with its scene
// takes its subscriptions along.
void GameController::onDestroy() { connections_.clear(); }

void GameController::update(float /*dt*/) {
  if (!resumeChecked_) resumeOwed();
  // Polled rather than heard: the count's completion runs inside the tweens' step, where a spin
  // begun by the follow-up would finish that same count again.
  if (machineCounting() && parts.SlotGame) labels_.followTickets(parts.SlotGame->creditsReadout());
  if (awaitingPayment_ && !machineCounting()) {
    awaitingPayment_ = false;
    followUpWin();
  }
  if (!flow_.windowOpen() && dailyBonus_.isDue()) openWindow(dailyBonus_);
  if (!flow_.windowOpen() && realityCheck_.isDue()) openWindow(realityCheck_);
  dailyBonus_.showCountdown();
  adOffer_.checkAdOffer();
  if (platform::GameObject* skip = parts.buttons.SkipArea) {
    const bool counting = countUpRunning();
    if (skip->activeSelf() != counting) skip->setActive(counting);
  }
}

// The windows, one at a time.

void GameController::openWindow(ScreenWindow& window, std::function<void()> afterClose) {
  flow_.windowOpened();
  window.open([this, afterClose = std::move(afterClose)] {
    flow_.windowClosed();
    if (afterClose) afterClose();
  });
}

bool GameController::DisplayWinEffect() {
  // The bonus game comes first; the window is considered again with its win added.
  if (flow_.NeedsMiniGame || !parts.Credits) return false;
  bigWin_.consider(parts.Credits->lastWin, parts.Credits->betPerLine);
  platform::log::info("Last Win: " + std::to_string(bigWin_.TotalWin));
  if (!bigWin_.isDue()) return false;
  openWindow(bigWin_, [this] { NextSpin(); });
  return true;
}

void GameController::followUpWin() {
  if (leaving_) return;
  if (parts.Credits) labels_.showLastWin(parts.Credits->lastWin);  // this win, also while a big-win window shows it
  if (flow_.waitForWindow([this] { followUpWin(); })) return;
  if (!DisplayWinEffect()) NextSpin();
}

bool GameController::machineCounting() const {
  const slots::CreditCountUp* countUp = parts.SlotGame ? parts.SlotGame->refs().countUp : nullptr;
  return countUp && countUp->isCounting();
}

bool GameController::countUpRunning() const { return machineCounting() || bigWin_.counting(); }

bool GameController::finishCountUps() {
  if (!countUpRunning()) return false;
  bigWin_.showWholeAmount();
  // The balance first: the readout then counts to where the balance ends, and ends there at once.
  if (parts.SlotGame && parts.SlotGame->refs().countUp) parts.SlotGame->refs().countUp->finish();
  UpdateTickets();
  labels_.finishTicketsCount();
  return true;
}

void GameController::CLICK_Skip() { finishCountUps(); }

void GameController::PRESS_Spin() {
  if (finishCountUps()) return;
  CLICK_Spin();
}

// Labels.

void GameController::UpdateTickets() {
  if (parts.SlotGame && parts.Credits) labels_.updateTickets(parts.SlotGame->creditsReadout());
}

const slots::FeatureRules& GameController::rules() const {
  static const slots::FeatureRules none;
  return parts.Features ? parts.Features->rules : none;
}

void GameController::UpdateBetButton() {
  if (parts.Credits) labels_.showBet(*parts.Credits);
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
  sounds_.startSpinLoop();
  sounds_.play(parts.sounds.ButtonSound);
  const bool free = flow_.FreeSpins > 0;
  // The free spin used is struck off in the save that stores the spin.
  if (free) storeOwed(flow_.FreeSpins - 1);
  if (parts.SlotGame) parts.SlotGame->spin(free);
  if (flow_.takeFreeSpin()) labels_.showFreeSpins(flow_.FreeSpins);
}

void GameController::CLICK_RaiseBet() {
  sounds_.play(parts.sounds.ButtonSound);
  if (parts.SlotGame) parts.SlotGame->incBetPerLine();
  UpdateBetButton();
}

void GameController::CLICK_LowerBet() {
  sounds_.play(parts.sounds.ButtonSound);
  if (parts.SlotGame) parts.SlotGame->decBetPerLine();
  UpdateBetButton();
}

// The switch is read when a spin ends; turning it on while idle starts nothing.
void GameController::CLICK_AutoSpin() { sounds_.play(parts.sounds.ButtonSound); }

void GameController::CLICK_Help() {
  if (parts.windows.HelpWindow) parts.windows.HelpWindow->setActive(true);
  sounds_.play(parts.sounds.ButtonSound);
}

void GameController::CLICK_History() {
  if (parts.windows.HistoryWindow) parts.windows.HistoryWindow->setActive(true);
  sounds_.play(parts.sounds.ButtonSound);
}

void GameController::CLICK_Options() {
  sounds_.play(parts.sounds.ButtonSound);
  if (!parts.windows.OptionsScreen) return;
  platform::GameObject& window = scene().instantiate(*parts.windows.OptionsScreen, parts.windows.Holder);
  window.transform().localPosition = glm::vec3(0.0f);
}

void GameController::CLICK_Quit() {
  sounds_.play(parts.sounds.ButtonSound);
  // A stage without the title (it logs why) keeps the player here, and play goes on.
  leaving_ = stage().loadScene(std::string(kTitleScene));
}

// Machine signals.

void GameController::OnSpinBegin() {
  awaitingPayment_ = false;
  if (parts.Confetti) scene().instantiate(*parts.Confetti);
  UpdateTickets();
  setControlsInteractable(false);
}

void GameController::OnSpinOutcome(const slots::SpinOutcome& outcome) {
  for (const slots::SpinWin& win : outcome.wins) {
    if (isFeature(rules(), win) && win.matches == 3 && parts.SlotGame) playWinAnimation(*parts.SlotGame, win);
  }
  if (outcome.freeSpins == 0 && !outcome.bonusGame) return;
  flow_.award(outcome.freeSpins, outcome.bonusGame);
  if (outcome.freeSpins > 0) platform::log::info("FreeSpins Earned: " + std::to_string(flow_.FreeSpins));
  if (outcome.bonusGame) platform::log::info("Bonus Game Earned");
  labels_.showFreeSpins(flow_.FreeSpins);
  // Saved by the machine with the spin's win.
  storeOwed(flow_.FreeSpins);
}

void GameController::OnAllWinsComputed(const slots::SpinOutcome& outcome) {
  if (outcome.total < 1) return;
  // The wallet holds the win now; the balance readout counts up to it.
  if (parts.Credits) labels_.showLastWin(parts.Credits->lastWin);
  awaitingPayment_ = true;
  const bool spinsNext = !flow_.NeedsMiniGame && (flow_.FreeSpins > 0 || autoSpinOn());
  if (spinsNext) lookAtWins(outcome);
}

void GameController::lookAtWins(const slots::SpinOutcome& outcome) {
  slots::Slot* slot = parts.SlotGame;
  if (!slot) return;
  if (slots::SlotWins* display = slot->refs().wins) display->showAllWins();
  for (const slots::SpinWin& win : outcome.wins) {
    if (isFeature(rules(), win)) playWinAnimation(*slot, win);
  }
  sounds_.play(parts.sounds.MultiLineWinSound);
  labels_.showCaption(captionOf(outcome));
  captionFaded_ = false;
  look_.begin(gameObject(), slot->timeScale());
}

std::string GameController::captionOf(const slots::SpinWin& win) const {
  if (win.setName == rules().freeSpins.set) {
    const int added = rules().freeSpinsFor(win);
    return added > 0 ? "+ " + std::to_string(added) + " Free Spins" : std::string();
  }
  if (win.setName == rules().bonusGame.set) return "Bonus Mini-Game!";
  return winCaption(win, rules());
}

std::string GameController::captionOf(const slots::SpinOutcome& outcome) const {
  // What the player must not miss comes first: a feature won.
  for (const slots::SpinWin& win : outcome.wins) {
    if (isFeature(rules(), win)) {
      if (std::string caption = captionOf(win); !caption.empty()) return caption;
    }
  }
  if (outcome.wins.size() == 1) return captionOf(outcome.wins.front());
  return std::to_string(outcome.wins.size()) + " Wins Pay " + platform::formatN0(outcome.total);
}

void GameController::OnLineWinDisplayed(const slots::SpinWin& win, bool isFirstLoop) {
  UpdateTickets();
  // The symbols' animation is the win display's own (WinAnimations), on every loop.
  if (isFirstLoop) {
    if (win.paid >= 1) {
      sounds_.play(parts.sounds.MultiLineWinSound);
      labels_.showCaption(captionOf(win));
      captionFaded_ = false;
    }
  } else if (!captionFaded_) {
    // Every win has been shown once: the display cycles on without a caption.
    captionFaded_ = true;
    labels_.fadeCaptionOut();
  }
}

// An auto spin that the machine refuses raises nothing after this, so the controls would stay
// locked from the spin before: they are given back here, auto spin is switched off, and the
// spin loop started for the refused spin is stopped.
void GameController::OnSpinInsufficentCredits() {
  sounds_.stopSpinLoop();
  if (parts.buttons.AutoSpin && parts.buttons.AutoSpin->isOn()) parts.buttons.AutoSpin->setIsOnWithoutNotify(false);
  setControlsInteractable(true);
}

bool GameController::autoSpinOn() const { return parts.buttons.AutoSpin && parts.buttons.AutoSpin->isOn(); }

void GameController::NextSpin() {
  // The title loads at the next frame: a step that comes before it (a window closing, a count
  // ending) takes no bet and opens nothing.
  if (leaving_) return;
  if (parts.Credits) labels_.showLastWin(parts.Credits->lastWin);
  UpdateTickets();
  // A box that opened beside the game (the daily bonus) is dealt with first.
  if (flow_.waitForWindow([this] { NextSpin(); })) return;
  // An automatic spin lets the player see the wins together first.
  if (look_.hold([this] { NextSpin(); })) return;
  // Nothing more belongs to the game that was played: its record closes with the balance.
  if (parts.Recall && flow_.gameOver(adOffer_.isDue())) parts.Recall->gameEnded();

  switch (flow_.next(adOffer_.isDue(), autoSpinOn())) {
    case GameFlow::Next::BonusGame: {
      MiniGame* bonus = parts.windows.Minigame;
      if (!bonus) {
        DONE_Minigame(0);  // a screen without the bonus game plays it as won nothing
        return;
      }
      flow_.windowOpened();
      bonus->gameObject().setActive(true);
      bonus->Begin(
          [this](int amount) {
            flow_.windowClosed();
            PlaySession::Won += amount;  // won by a spin
            DONE_Minigame(amount);
          },
          parts.Credits ? parts.Credits->betPerLine : 0);
      break;
    }
    case GameFlow::Next::AdOffer:
      openWindow(adOffer_);
      break;
    case GameFlow::Next::Spin:
      CLICK_Spin();
      break;
    case GameFlow::Next::PlayerControls:
      setControlsInteractable(true);
      break;
  }
}

void GameController::payPrize(int amount) {
  if (parts.Recall) parts.Recall->adPrize(amount);
  PlaySession::BonusesReceived += amount;
  if (parts.Credits) {
    parts.Credits->depositCredits(amount);
    parts.Credits->save();  // stored at once, like every prize of the screen
  }
  UpdateTickets();
}

// Paid and struck off in one save (DailyBonusOffer strikes it off); a bonus, not the game's.
void GameController::payDailyBonus(int amount) {
  if (parts.Credits && amount > 0) {
    if (parts.Recall) parts.Recall->bonusPaid(bonus_name::kDailyBonus, amount);
    PlaySession::BonusesReceived += amount;
    parts.Credits->depositCredits(amount);
    parts.Credits->save();
  }
  UpdateTickets();
}

void GameController::DONE_Minigame(int amountWon) {
  flow_.NeedsMiniGame = false;
  storeOwed(flow_.FreeSpins);  // struck off in the save of its prize
  if (parts.windows.Minigame) parts.windows.Minigame->gameObject().setActive(false);
  if (parts.Recall) {
    parts.Recall->bonusGameEnded(parts.windows.Minigame ? parts.windows.Minigame->Picks : std::vector<int>{}, amountWon);
  }
  if (parts.Credits) {
    parts.Credits->depositCredits(amountWon);
    // Stored at once: otherwise the win would reach the store only with the next bet, and be
    // lost to a quit before it.
    parts.Credits->save();
  }
  UpdateTickets();
  if (parts.Credits) parts.Credits->lastWin = slots::SlotCredits::cappedSum(parts.Credits->lastWin, amountWon);
  followUpWin();
}

}  // namespace velmora
