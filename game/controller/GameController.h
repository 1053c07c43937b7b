#pragma once
// Runs the game screen around the machine: the spin and bet buttons, the tickets readout with
// its count-up, the line-win caption, free spins, the bonus-game trigger, auto spin, the big-win
// window, the daily bonus and the periodic rewarded-ad offer, and help, options and quit. After
// every spin (and every bonus game, ad offer and big-win window) NextSpin decides what comes next,
// in a fixed order: the bonus game, a due ad offer, the next free or auto spin, or giving the
// controls back to the player. The big-win window, the ad offer and the daily bonus are
// windows of their own (ScreenWindow) that the controller opens one at a time: a step of the
// game that comes while one is open (the spin's follow-up, NextSpin, the next daily bonus) waits
// for it to close.
//
// The controller's object carries two audio sources: the first (SoundPlayer) plays the reels'
// spin loop at the music volume, the second every one-shot (effects at the sound volume,
// fanfares at the music volume), so that neither switch silences the other's sounds.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/outcome/SlotWinData.h"
#include "game/controller/GameScreenParts.h"
#include "game/windows/AdOffer.h"
#include "game/windows/BigWinDisplay.h"
#include "game/windows/DailyBonusOffer.h"
#include "game/windows/RealityCheck.h"
#include "platform/AudioSource.h"
#include "platform/Button.h"
#include "platform/CanvasGroup.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/GameObject.h"
#include "platform/ParticleSystem.h"
#include "platform/Prefab.h"
#include "platform/TextLabel.h"
#include "platform/Toggle.h"
#include "platform/Tweens.h"

namespace slots {
class Slot;
class SlotCredits;
}  // namespace slots

namespace velmora {

class AdBonusGame;
class AdViewer;
class GameRecall;
class MiniGame;

class GameController : public platform::Component {
 public:
  // The symbol sets that mean something to the game, matched exactly.
  static constexpr std::string_view kFreeSpinsSet = "Free Spins";
  static constexpr std::string_view kBonusGameSet = "Bonus Game";
  // Minutes between rewarded-ad offers.
  static constexpr int NextAdTime = 5;
  // The bet the ad prize's bonus game is played with.
  static constexpr int kAdBonusGameBet = 25;
  static constexpr float kTicketsCountSeconds = 0.5f;
  static constexpr float kCaptionFadeSeconds = 0.5f;
  // What the player has won and not yet played, kept in the store in the same saves as the
  // spins that won them, so that a restart or a return to the screen plays them.
  static constexpr std::string_view kFreeSpinsOwedKey = "FreeSpinsOwed";
  static constexpr std::string_view kBonusGameOwedKey = "BonusGameOwed";

  // The caption of a paying win: what won ("Line 2 Wins 1,000", "Scatter Wins 1,000", "Jackpot
  // Wins 1,055"; a win that lies on no line has no line to name).
  static std::string winCaption(const slots::SlotWinData& win);
  // Free spins granted by a "Free Spins" win of 3, 4 and 5 symbols (0 for any other count).
  static int freeSpinsFor(int matches);

  // The scene objects the screen's builder hands the game.
  GameScreenParts parts;

  // Found at start.
  platform::AudioSource* SoundPlayer = nullptr;
  platform::AudioSource* EffectsPlayer = nullptr;
  platform::CanvasGroup* LineWinTextCG = nullptr;
  AdViewer* Ads = nullptr;

  // State.
  int FreeSpins = 0;
  bool NeedsMiniGame = false;
  bool NeedsAd = false;
  // false from the first paying win shown in a spin's first display pass until the spin's
  // follow-up has begun.
  bool DoneWins = true;
  int LastTickets = 0;
  // Told every count the tickets readout shows, as it counts up to LastTickets (the HUD's
  // credits readout counts with it).
  std::function<void(std::int64_t)> OnTicketsShown;
  int TotalWin = 0;
  int WINAMOUNT_Big = 40;
  int WINAMOUNT_Huge = 100;
  int WINAMOUNT_Epic = 150;

  // Buttons.
  void CLICK_Spin();
  // The spin button: during a count-up its press finishes the count (and spins nothing).
  void PRESS_Spin();
  void CLICK_Skip();
  void CLICK_RaiseBet();
  void CLICK_LowerBet();
  void CLICK_AutoSpin();
  void CLICK_Help();
  void CLICK_History();
  void CLICK_Options();
  void CLICK_Quit();
  void PlayStopSound();

  // Machine events.
  void BetChanged(int bet);
  void OnSpinBegin(const slots::SlotWinDataRef& win);
  void OnReelLand(int reel);
  void OnAnticipationScatterBegin();
  void OnLineWinComputed(const slots::SlotWinDataRef& win);
  void OnSpinDone(std::int64_t won, std::int64_t bet);
  void OnSpinDoneNoWins();
  void OnLineWinDisplayed(const slots::SlotWinDataRef& win, bool isFirstLoop);
  // A spin refused for lack of credits.
  void OnSpinInsufficentCredits();

  void NextSpin();
  void UpdateTickets();
  // Whether a win is being counted into the balance, or the big-win window is counting up its
  // amount.
  bool countUpRunning() const;
  // Ends every running count-up at its end value; false when none was running. The big-win
  // window keeps its time: only its amount jumps.
  bool finishCountUps();
  void UpdateBetButton();
  void PlaySound(const platform::AudioClipRef& clip);
  void PlayWinEffectSound();

  // Big-win window: true when the win is big and the window opened (it calls NextSpin when it
  // closes), false when the caller goes on.
  bool DisplayWinEffect();

  // The bonus game's completion.
  void DONE_Minigame(int amountWon);

  // Empty once the screen has gone: an answer that comes later (an ad's) finds nobody.
  std::weak_ptr<GameController*> alive() const { return self_; }

  void start() override;
  void update(float dt) override;
  void onDestroy() override;

 private:
  void showTickets(std::int64_t shown);
  // "Last Win: 1,234" from the credits' last win.
  void showLastWin();
  void subscribe();
  void setControlsInteractable(bool on);
  void showFreeSpins();
  void playWinAnimations(const slots::SlotWinData& win) const;
  // Writes FreeSpins and NeedsMiniGame to the store for the machine's next save (a machine that
  // keeps nothing keeps neither).
  void storeOwed(int freeSpins);
  // In the first frame: free spins and a bonus game owed from before are played.
  void resumeOwed();
  bool resumeChecked_ = false;
  platform::GameObject* freeSpinPanel() const;
  // After a spin's wins (or a bonus game's): the big-win window when due, else NextSpin.
  void followUpWin();
  // Runs step now, or once the open window has closed.
  bool waitForWindow(std::function<void()> step);
  void openWindow(ScreenWindow& window);
  void windowClosed();

  BigWinDisplay bigWin_{*this};
  AdOffer adOffer_{*this};
  DailyBonusOffer dailyBonus_{*this};
  RealityCheck realityCheck_{*this};
  bool windowOpen_ = false;        // one of the windows above, or the bonus game, is open
  std::function<void()> waiting_;  // the game's next step, held while a window is open
  std::vector<platform::ScopedConnection> connections_;
  platform::TweenId ticketsCountUp_;  // the readout's count while it rises
  // Lets an ad result that arrives after the screen is gone find nobody.
  std::shared_ptr<GameController*> self_ = std::make_shared<GameController*>(this);
};

}  // namespace velmora
