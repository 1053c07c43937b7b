/*
 * Turns the signals of the Slot on the same object into lines of the engine log. Enabling looks
 * that Slot up and connects a handler to each signal it follows. Apart from the linked symbol
 * line, the handlers send their text through write, which drops it unless debugMode is set, so the
 * filter sits in one place. The handlers capture this, so the connections are held as members and
 * dropped on disable.
 */
#include "engine/machine/MachineDebugLog.h"

#include "engine/machine/Slot.h"
#include "platform/GameObject.h"
#include "platform/services/Log.h"

namespace slots {

std::string MachineDebugLog::winLineText(const SpinWin& win) {
  return "win line " + std::to_string(win.lineNumber) + " :: set: " + win.setName + " (" +
         std::to_string(win.setIndex) + ") paid: " + std::to_string(win.paid) +
         " matches: " + std::to_string(win.matches);
}

void MachineDebugLog::write(const std::string& text) const {
  if (slot_ != nullptr && slot_->definition().debugMode) platform::log::info(text);
}

void MachineDebugLog::onEnable() {
  slot_ = gameObject().getComponent<Slot>();
  if (slot_ == nullptr) {
    platform::log::error("MachineDebugLog: object \"" + gameObject().name + "\" carries no Slot; it logs nothing");
    return;
  }
  SlotSignals& s = slot_->signals();
  // Returns a handler that takes no arguments. The handlers below copy it, since this local is
  // gone once onEnable returns; the name is kept as a bare pointer, so pass string literals.
  const auto named = [this](const char* name) { return [this, name] { write(std::string(name) + " Callback"); }; };
  // Slot::setState raises this before it changes the state, so a spin from ready logs "ready" here
  // and then "spinning" below.
  connections_.push_back(platform::connect(s.OnSlotStateChangeFrom, [this](SlotState state) {
    write("onSlotStateChangeFrom " + std::string(enumName(state)));
  }));
  connections_.push_back(platform::connect(s.OnSlotStateChangeTo, [this](SlotState state) {
    write("OnSlotStateChangeTo " + std::string(enumName(state)));
  }));
  // The win pointer is null on a machine without a SlotWins, so it is left unread.
  connections_.push_back(platform::connect(s.OnSpinBegin, [named](const SpinWin*) { named("OnSpinBegin")(); }));
  connections_.push_back(platform::connect(s.OnSpinInsufficentCredits, named("OnSpinInsufficentCredits")));
  connections_.push_back(platform::connect(s.OnSpinSnap, named("OnSpinSnap")));
  connections_.push_back(platform::connect(s.OnLineWinComputed, [this](const SpinWin& win) {
    write("OnLineWinComputed Callback");
    write(winLineText(win));
  }));
  connections_.push_back(platform::connect(s.OnSpinDone, [named](std::int64_t, std::int64_t) { named("OnSpinDone")(); }));
  connections_.push_back(platform::connect(s.OnSpinDoneNoWins, named("OnSpinDoneNoWins")));
  connections_.push_back(
      platform::connect(s.OnAllWinsComputed, [named](const SpinOutcome&, std::int64_t) { named("OnAllWinsComputed")(); }));
  connections_.push_back(platform::connect(s.OnLineWinDisplayed, [this](const SpinWin& win, bool) {
    write("OnLineWinDisplayed Callback");
    write(winLineText(win));
  }));
  connections_.push_back(
      platform::connect(s.OnScatterSymbolHit, [named](const SlotScatterHitData&) { named("OnScatterSymbolHit")(); }));
  connections_.push_back(platform::connect(
      s.OnAnticipationScatterBegin, [named](const SlotScatterHitData&) { named("OnAnticipationScatterBegin")(); }));
  // A linked symbol standing whole is worth a line in every build.
  connections_.push_back(platform::connect(s.OnLinkedSymbolLanded, [](int reel, const std::string& name) {
    platform::log::info("OnLinkedSymbolLanded:" + std::to_string(reel) + " : " + name);
  }));
  connections_.push_back(platform::connect(s.OnWinDisplayedCycle, [named](int) { named("OnWinDisplayedCycle")(); }));
}

// Destroying the scoped connections ends them, so enabling again does not log each signal twice.
void MachineDebugLog::onDisable() { connections_.clear(); }

}  // namespace slots
