#pragma once
// A machine's signals: connect to them through Slot::signals(); only the machine and its own
// components (reels, pools, win display, count-up) raise them. Handlers run inside the operation
// that raises them. References passed to a handler live for the raise only, except where a line
// says otherwise; copy what must outlive it.
#include <cstdint>
#include <string>

#include "engine/machine/SlotEnums.h"
#include "engine/outcome/SpinOutcome.h"
#include "engine/reels/SlotScatterHitData.h"
#include "platform/Signal.h"

namespace platform {
class GameObject;
}

namespace slots {

// Only the machine's own components can make one, and so raise a signal.
class SlotSignalKey {
  SlotSignalKey() = default;
  friend class Slot;
  friend class SlotReel;
  friend class SlotPools;
  friend class SlotWins;
  friend class CreditCountUp;
};

template <class... Args>
using SlotSignal = platform::Signal<SlotSignalKey, Args...>;

struct SlotSignals {
  // The state is about to leave the one given / has just become the one given.
  SlotSignal<SlotState> OnSlotStateChangeFrom;
  SlotSignal<SlotState> OnSlotStateChangeTo;
  // A spin is taken, paid or free (true), at its wager: what a listener stores now (a meter fed
  // by the bet, the experience it earns) is saved with the bet. Raised before the outcome is
  // worked out; not for a spin owed from before, played again without a bet.
  SlotSignal<const Wager&, bool> OnSpinTaken;
  // A spin has begun (its bet taken, its outcome decided and stored), before the reels move; the
  // win shown until now, or null; it lives until the win display is reset right after.
  SlotSignal<const SpinWin*> OnSpinBegin;
  // A spin was asked for and the balance does not cover the bet; nothing else happens.
  SlotSignal<> OnSpinInsufficentCredits;
  // A reel (1 = leftmost) begins its last, eased step: the stored outcome is on the device.
  SlotSignal<int> OnReelLand;
  // A reel (1 = leftmost) has come to rest.
  SlotSignal<int> OnReelDoneSpinning;
  // The player stopped the reels early.
  SlotSignal<> OnSpinSnap;
  // The spin's outcome, once, as its last reel rests and before it is paid: the game reads what
  // it won and awards here. The outcome lives until the next spin's outcome is shown
  // (Slot::shownOutcome).
  SlotSignal<const SpinOutcome&> OnSpinOutcome;
  // Each win of the published outcome, in its order, just before OnSpinOutcome.
  SlotSignal<const SpinWin&> OnLineWinComputed;
  // Each linked symbol standing whole (reel key, link name), after the wins.
  SlotSignal<int, const std::string&> OnLinkedSymbolLanded;
  // After the outcome: what the spin pays in all and what was bet (64 bits each).
  SlotSignal<std::int64_t, std::int64_t> OnSpinDone;
  // The spin paid nothing; the machine is ready again.
  SlotSignal<> OnSpinDoneNoWins;
  // Last in a spin's end: its outcome, and what it paid over the total bet (whole multiples).
  SlotSignal<const SpinOutcome&, std::int64_t> OnAllWinsComputed;
  // A win's count into the balance has begun (its amount) / has ended (the last win's amount).
  SlotSignal<int> OnBeginCreditWinCountOff;
  SlotSignal<int> OnCompletedCreditCountOff;
  // A bonus's count into the balance has begun (its amount) / has ended.
  SlotSignal<int> OnBeginCreditBonusCountOff;
  SlotSignal<> OnCompletedBonusCreditCountOff;
  // The win display shows a win (true in its first pass through the wins) / takes it down.
  SlotSignal<const SpinWin&, bool> OnLineWinDisplayed;
  SlotSignal<const SpinWin&> OnBeginDelayBetweenLineWinDisplayed;
  // The win display has shown every win once more (the count of passes completed).
  SlotSignal<int> OnWinDisplayedCycle;
  // A scatter symbol stands in the window of a reel that rests (its hit data, the set's count
  // so far in the spin); the symbol object lives as long as it stands on the reel.
  SlotSignal<const SlotScatterHitData&> OnScatterSymbolHit;
  // A scatter symbol is landing midway through a reel's last step (the symbol, its count).
  SlotSignal<platform::GameObject*, int> OnScatterSymbolLanded;
  // Scatters so far call for the reels to the right to spin on (raised once per such reel).
  SlotSignal<const SlotScatterHitData&> OnAnticipationScatterBegin;
  // The lines played / the bet per line changed up or down (the new value).
  SlotSignal<int> OnIncrementLinesPlayed;
  SlotSignal<int> OnDecrementLinesPlayed;
  SlotSignal<int> OnIncrementBetPerLine;
  SlotSignal<int> OnDecrementBetPerLine;
  // A symbol goes back to the pool (it leaves the reel it stood on).
  SlotSignal<platform::GameObject*> OnSymbolReturningToPool;
};

}  // namespace slots
