#pragma once
// Runs the game screen around the machine: the spin and bet buttons and the other controls, the
// machine's spins and their wins, free spins, the bonus game, auto spin and the windows (big win,
// daily bonus, rewarded-ad offer, reality check), and help, options, history and quit. After every
// spin (and every bonus game, ad offer and big-win window) NextSpin asks the flow what comes next
// (GameFlow): the bonus game, a due ad offer, the next free or auto spin, or the controls back to
// the player. The windows open one at a time. A spin's follow-up starts as soon as its win is paid
// (its count into the balance done or finished by a tap): the player may spin on while the wins
// are still shown, and an automatic spin comes after a short look at all of them together.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/outcome/FeatureRules.h"
#include "engine/outcome/SpinOutcome.h"
#include "game/controller/GameFlow.h"
#include "game/controller/GameScreenParts.h"
#include "game/controller/ScreenSounds.h"
#include "game/controller/WinLook.h"
#include "game/hud/GameLabels.h"
#include "game/windows/AdOffer.h"
#include "game/windows/BigWinDisplay.h"
#include "game/windows/DailyBonusOffer.h"
#include "game/windows/RealityCheck.h"
#include "platform/Component.h"
#include "platform/Event.h"

namespace velmora {

class GameController : public platform::Component {
 public:
  // What the player has won and not yet played, kept in the store in the same saves as the
  // spins that won them, so that a restart or a return to the screen plays them.
  static constexpr std::string_view kFreeSpinsOwedKey = "FreeSpinsOwed";
  static constexpr std::string_view kBonusGameOwedKey = "BonusGameOwed";

  // The caption of a paying win: what won ("Line 2 Wins 1,000", "Scatter Wins 1,000", "Jackpot
  // Wins 1,055"; a win that lies on no line has no line to name).
  static std::string winCaption(const slots::SpinWin& win, const slots::FeatureRules& rules);

  GameController();

  // The scene objects the screen's builder hands the game.
  GameScreenParts parts;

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

  void NextSpin();
  void UpdateTickets();
  void UpdateBetButton();
  // Whether a win is being counted into the balance, or the big-win window is counting up its
  // amount.
  bool countUpRunning() const;
  // Whether the machine is counting a win or a bonus into the balance readout.
  bool machineCounting() const;
  // Ends every running count-up at its end value; false when none was running. The big-win
  // window keeps its time: only its amount jumps.
  bool finishCountUps();
  // The bonus game's completion.
  void DONE_Minigame(int amountWon);
  // A spin has begun: the controls lock.
  void OnSpinBegin();
  // Big-win window: true when the win is big and the window opened (NextSpin follows its close).
  bool DisplayWinEffect();

  GameFlow& flow() { return flow_; }
  const GameFlow& flow() const { return flow_; }
  GameLabels& labels() { return labels_; }
  AdOffer& adOffer() { return adOffer_; }
  BigWinDisplay& bigWin() { return bigWin_; }
  const ScreenSounds& sounds() const { return sounds_; }

  void start() override;
  void update(float dt) override;
  void onDestroy() override;

 private:
  void subscribe();
  void OnSpinOutcome(const slots::SpinOutcome& outcome);
  void OnAllWinsComputed(const slots::SpinOutcome& outcome);
  void OnLineWinDisplayed(const slots::SpinWin& win, bool isFirstLoop);
  // The caption of one win as the display shows it, and of a whole outcome shown at once.
  std::string captionOf(const slots::SpinWin& win) const;
  std::string captionOf(const slots::SpinOutcome& outcome) const;
  // All of the outcome's wins at once, for the look before an automatic spin.
  void lookAtWins(const slots::SpinOutcome& outcome);
  bool autoSpinOn() const;
  // A spin refused for lack of credits.
  void OnSpinInsufficentCredits();

  // The machine's feature rules (none without the game's features on the machine).
  const slots::FeatureRules& rules() const;
  void setControlsInteractable(bool on);
  // Writes the free spins and the owed bonus game to the store for the machine's next save (a
  // machine that keeps nothing keeps neither).
  void storeOwed(int freeSpins);
  // In the first frame: free spins and a bonus game owed from before are played.
  void resumeOwed();
  // After a spin's wins (or a bonus game's): the big-win window when due, else NextSpin.
  void followUpWin();
  void openWindow(ScreenWindow& window, std::function<void()> afterClose = nullptr);
  void payPrize(int amount);
  void payDailyBonus(int amount);

  GameFlow flow_;
  ScreenSounds sounds_{parts.sounds};
  GameLabels labels_{parts.texts, *this};
  BigWinDisplay bigWin_{parts.bigWin, sounds_, parts.Confetti, *this};
  AdOffer adOffer_;
  DailyBonusOffer dailyBonus_;
  RealityCheck realityCheck_;
  WinLook look_;
  // A spin's win is being counted into the balance; its follow-up starts once it is counted.
  bool awaitingPayment_ = false;
  // The caption of the wins shown has faded (it fades once the display has shown every win).
  bool captionFaded_ = true;
  bool resumeChecked_ = false;
  // The player has quit; the screen goes at the next frame.
  bool leaving_ = false;
  std::vector<platform::ScopedConnection> connections_;
};

}  // namespace velmora
