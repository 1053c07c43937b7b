/*
 * Connects a Slot's events to handlers that log, trigger symbol animations, award experience and
 * re-price jackpot wins. onEnable finds the Slot first and connects only if there is one, which is
 * why the handlers use slot without a null check. On a computed win the jackpot step changes the
 * shared record before it is logged; on a displayed win the symbols are animated from that record.
 * The leveling, scatters, lines and credits pointers are optional, and a null one skips its step.
 */
#include "game/controller/SunportCallbacks.h"

#include "engine/machine/Slot.h"
#include "engine/credits/SlotCredits.h"
#include "engine/display/SlotLines.h"
#include "game/progress/Leveling.h"
#include "game/progress/JackpotMeters.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/services/Log.h"

namespace velmora {
namespace {

// Accepts null and symbols without an Animator, so callers can pass on whatever the win record or
// the event holds.
void playWin(platform::GameObject* symbol) {
  if (!symbol) return;
  if (auto* animator = symbol->getComponent<platform::Animator>()) animator->setTrigger("playwin");
}

}  // namespace

// The lambdas below capture this, so their connections must not outlive the component;
// connections_ holds them all and onDisable drops them. With no Slot nothing is connected and no
// handler runs.
void SunportCallbacks::onEnable() {
  slot = gameObject().getComponent<slots::Slot>();
  if (!slot) {
    platform::log::error("SunportCallbacks: object \"" + gameObject().name + "\" carries no Slot; it does nothing");
    return;
  }
  using slots::Slot;
  using slots::SlotState;
  using slots::SlotWinDataRef;
  // OnReelLand, OnBeginCreditWinCountOff, OnCompletedCreditCountOff and OnSymbolReturningToPool
  // need nothing here, so they are not listened to.
  connections_.push_back(platform::connect(Slot::OnSlotStateChangeTo, [this](SlotState s) { OnSlotStateChangeTo(s); }));
  connections_.push_back(platform::connect(Slot::OnSlotStateChangeFrom, [this](SlotState s) { OnSlotStateChangeFrom(s); }));
  connections_.push_back(platform::connect(Slot::OnSpinBegin, [this](SlotWinDataRef w) { OnSpinBegin(w); }));
  connections_.push_back(platform::connect(Slot::OnSpinInsufficentCredits, [this] { OnSpinInsufficentCredits(); }));
  connections_.push_back(platform::connect(Slot::OnSpinSnap, [this] { OnSpinSnap(); }));
  connections_.push_back(platform::connect(Slot::OnSpinDone, [this](std::int64_t won, std::int64_t bet) { OnSpinDone(won, bet); }));
  connections_.push_back(platform::connect(Slot::OnSpinDoneNoWins, [this] { OnSpinDoneNoWins(); }));
  // This handler needs the record itself, not just the news of a win, because payJackpot may
  // change what it pays.
  connections_.push_back(platform::connect(Slot::OnLineWinComputed, [this](SlotWinDataRef w) { OnLineWinComputed(w); }));
  connections_.push_back(platform::connect(Slot::OnLineWinDisplayed,
                                           [this](SlotWinDataRef w, bool first) { OnLineWinDisplayed(w, first); }));
  // The event's arguments are dropped here because the handler only writes a fixed line.
  connections_.push_back(platform::connect(Slot::OnAllWinsComputed, [this](slots::SlotWinSpin, std::int64_t) { OnAllWinsComputed(); }));
  connections_.push_back(platform::connect(Slot::OnScatterSymbolHit, [this](slots::SlotScatterHitData) { OnScatterSymbolHit(); }));
  connections_.push_back(platform::connect(Slot::OnAnticipationScatterBegin,
                                           [this](slots::SlotScatterHitData) { OnAnticipationScatterBegin(); }));
  connections_.push_back(platform::connect(Slot::OnScatterSymbolLanded,
                                           [this](platform::GameObject* s, int count) { OnScatterSymbolLanded(s, count); }));
  connections_.push_back(platform::connect(Slot::OnWinDisplayedCycle, [this](int) { OnWinDisplayedCycle(); }));
  connections_.push_back(platform::connect(Slot::OnLinkedSymbolLanded,
                                           [this](int reel, std::string name) { OnLinkedSymbolLanded(reel, name); }));
}

// Clearing the list ends the listening, so enabling the component again connects each handler once
// rather than twice.
void SunportCallbacks::onDisable() { connections_.clear(); }

void SunportCallbacks::log(std::string_view text) const { slot->log(text); }

// debugMode is tested before winLineText runs, so the line is only built when it will be logged;
// an empty win logs nothing.
void SunportCallbacks::logWin(const slots::SlotWinDataRef& win) const {
  if (slot->debugMode && win) log(winLineText(*win));
}

std::string SunportCallbacks::winLineText(const slots::SlotWinData& win) {
  return "win line " + std::to_string(win.lineNumber) + " :: set: " + win.setName + " (" +
         std::to_string(win.setIndex) + ") paid: " + std::to_string(win.paid) +
         " matches: " + std::to_string(win.matches);
}

void SunportCallbacks::OnSlotStateChangeFrom(slots::SlotState state) {
  if (slot->debugMode) log("onSlotStateChangeFrom " + std::string(slots::enumName(state)));
}

void SunportCallbacks::OnSlotStateChangeTo(slots::SlotState state) {
  if (slot->debugMode) log("OnSlotStateChangeTo " + std::string(slots::enumName(state)));
}

void SunportCallbacks::OnSpinBegin(const slots::SlotWinDataRef& /*lastShown*/) {
  // Takes down the lines still drawn from the previous spin before the new one gets going.
  if (slot->refs.lines) slot->refs.lines->hideLines();
  // Free spins earn experience too: their bet is what the player would have staked.
  if (leveling && slot->refs.credits) leveling->AwardXp(slot->refs.credits->totalBet());
  log("OnSpinBegin Callback");
}

void SunportCallbacks::OnSpinInsufficentCredits() { log("OnSpinInsufficentCredits Callback"); }
void SunportCallbacks::OnSpinSnap() { log("OnSpinSnap Callback"); }
void SunportCallbacks::OnSpinDone(std::int64_t /*totalWon*/, std::int64_t /*totalBet*/) { log("OnSpinDone Callback"); }
void SunportCallbacks::OnSpinDoneNoWins() { log("OnSpinDoneNoWins Callback"); }

void SunportCallbacks::OnLineWinComputed(const slots::SlotWinDataRef& win) {
  log("OnLineWinComputed Callback");
  // Must come before logWin: the line then shows the jackpot paid, not the table pay it replaces.
  if (win) payJackpot(*win);
  logWin(win);
}

void SunportCallbacks::payJackpot(slots::SlotWinData& win) {
  // Without meters, or for a win of another set, the record keeps its table pay.
  if (!scatters || win.setName != kJackpotSetName) return;
  // Turns the match count into a meter index: 5 matches give 0, 6 give 1 and 7 give 2.
  const int jackpot = win.matches - kFirstJackpotMatches;
  // Counts outside the meters keep their table pay: 4 matches give -1, and with three meters 8
  // matches give 3, which is past the last index, 2.
  if (jackpot < 0 || jackpot >= static_cast<int>(scatters->scatters.size())) return;
  // The meter has to be read before it is reset; the other way round the win would be paid the
  // restarted value.
  win.setPaid(scatters->GetScatter(jackpot));
  scatters->ResetScatter(jackpot);
}

void SunportCallbacks::OnLineWinDisplayed(const slots::SlotWinDataRef& win, bool /*isFirstLoop*/) {
  if (win) {
    // Runs on each display of the win, the first loop or a later one, so the symbols are triggered
    // again whenever their win comes round.
    for (platform::GameObject* symbol : win->symbols) playWin(symbol);
  }
  log("OnLineWinDisplayed Callback");
  logWin(win);
}

void SunportCallbacks::OnAllWinsComputed() { log("OnAllWinsComputed Callback"); }

void SunportCallbacks::OnScatterSymbolLanded(platform::GameObject* symbol, int /*scatterCount*/) {
  // A snapped spin skips the landing animations.
  if (slot->state != slots::SlotState::snapping) playWin(symbol);
}

void SunportCallbacks::OnScatterSymbolHit() { log("OnScatterSymbolHit Callback"); }
void SunportCallbacks::OnAnticipationScatterBegin() { log("OnAnticipationScatterBegin Callback"); }

// Goes to the machine's log and to the platform log, unlike the other handlers, which write to the
// machine's log alone.
void SunportCallbacks::OnLinkedSymbolLanded(int reel, const std::string& linkName) {
  const std::string text = "OnLinkedSymbolLanded:" + std::to_string(reel) + " : " + linkName;
  log(text);
  platform::log::info(text);
}

void SunportCallbacks::OnWinDisplayedCycle() { log("OnWinDisplayedCycle Callback"); }

}  // namespace velmora
