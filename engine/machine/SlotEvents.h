#pragma once
// The machine event hub: 26 static events, one subscriber list each, shared by every machine
// for the life of the program. The machine raises the events of its own moments (states,
// spins, the computed result); each of the others has one raising operation here, called by
// the component that detects the moment (reels, credits, evaluator, win display), which so
// needs no machine to raise it.
#include <cstdint>
#include <string>
#include <utility>

#include "engine/machine/SlotEnums.h"
#include "engine/reels/SlotScatterHitData.h"
#include "engine/outcome/SlotWinData.h"
#include "engine/outcome/SlotWinSpin.h"
#include "platform/Event.h"

namespace platform {
class GameObject;
}

namespace slots {

struct SlotEvents {
  static inline platform::Event<SlotState> OnSlotStateChangeFrom;
  static inline platform::Event<SlotState> OnSlotStateChangeTo;
  static inline platform::Event<SlotWinDataRef> OnSpinBegin;
  static inline platform::Event<> OnSpinInsufficentCredits;
  static inline platform::Event<int> OnReelLand;
  static inline platform::Event<> OnSpinSnap;
  static inline platform::Event<std::int64_t, std::int64_t> OnSpinDone;  // total won (adjusted), total bet
  static inline platform::Event<> OnSpinDoneNoWins;
  static inline platform::Event<int> OnBeginCreditWinCountOff;
  static inline platform::Event<int> OnBeginCreditBonusCountOff;
  static inline platform::Event<int> OnCompletedCreditCountOff;
  static inline platform::Event<> OnCompletedBonusCreditCountOff;
  static inline platform::Event<SlotWinDataRef> OnLineWinComputed;
  static inline platform::Event<SlotWinDataRef, bool> OnLineWinDisplayed;
  static inline platform::Event<SlotWinDataRef> OnBeginDelayBetweenLineWinDisplayed;
  static inline platform::Event<SlotWinSpin, std::int64_t> OnAllWinsComputed;  // totals, won / total bet
  static inline platform::Event<int, std::string> OnLinkedSymbolLanded;
  static inline platform::Event<SlotScatterHitData> OnScatterSymbolHit;
  static inline platform::Event<platform::GameObject*, int> OnScatterSymbolLanded;
  static inline platform::Event<SlotScatterHitData> OnAnticipationScatterBegin;
  static inline platform::Event<int> OnWinDisplayedCycle;
  static inline platform::Event<int> OnIncrementLinesPlayed;
  static inline platform::Event<int> OnDecrementLinesPlayed;
  static inline platform::Event<int> OnIncrementBetPerLine;
  static inline platform::Event<int> OnDecrementBetPerLine;
  static inline platform::Event<platform::GameObject*> OnSymbolReturningToPool;

  // Raising operations.
  static void computedWinLine(SlotWinDataRef data) { OnLineWinComputed.raise(std::move(data)); }
  static void displayedWinLine(SlotWinDataRef data, bool isFirstLoop) {
    OnLineWinDisplayed.raise(std::move(data), isFirstLoop);
  }
  static void reelLanded(int reelIndex) { OnReelLand.raise(reelIndex); }
  static void scatterSymbolLanded(platform::GameObject* symbol, int scatterCount) {
    OnScatterSymbolLanded.raise(symbol, scatterCount);
  }
  static void scatterSymbolHit(SlotScatterHitData data) { OnScatterSymbolHit.raise(std::move(data)); }
  static void beginCreditWinCountOff(int totalWin) { OnBeginCreditWinCountOff.raise(totalWin); }
  static void beginCreditBonusCountOff(int totalWin) { OnBeginCreditBonusCountOff.raise(totalWin); }
  static void completedBonusCreditCountOff() { OnCompletedBonusCreditCountOff.raise(); }
  static void completedCreditCountOff(int totalWin) { OnCompletedCreditCountOff.raise(totalWin); }
  static void beginDelayOnWin(SlotWinDataRef data) { OnBeginDelayBetweenLineWinDisplayed.raise(std::move(data)); }
  static void anticipationScatterBegin(SlotScatterHitData data) { OnAnticipationScatterBegin.raise(std::move(data)); }
  static void completedWinDisplayCycle(int count) { OnWinDisplayedCycle.raise(count); }
  static void incrementedBet(int bet) { OnIncrementBetPerLine.raise(bet); }
  static void decrementedBet(int bet) { OnDecrementBetPerLine.raise(bet); }
  static void incrementedLinesPlayed(int linesPlayed) { OnIncrementLinesPlayed.raise(linesPlayed); }
  static void decrementedLinesPlayed(int linesPlayed) { OnDecrementLinesPlayed.raise(linesPlayed); }
  static void linkedSymbolLanded(int reel, const std::string& identifier) { OnLinkedSymbolLanded.raise(reel, identifier); }
};

}  // namespace slots
