/*
 * Turns a win's cells into the symbol objects on display and fires the "playwin" trigger on each.
 * playWinAnimation is a free function that needs only a slot and a win, and the component calls it
 * from the slot's own signals. Connections exist only between onEnable and onDisable.
 */
#include "game/effects/WinAnimations.h"

#include "engine/display/SlotWins.h"
#include "engine/machine/Slot.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/services/Log.h"

namespace velmora {
namespace {

void playWin(platform::GameObject* symbol) {
  if (!symbol) return;
  if (auto* animator = symbol->getComponent<platform::Animator>()) animator->setTrigger("playwin");
}

}  // namespace

void playWinAnimation(const slots::Slot& slot, const slots::SpinWin& win) {
  const slots::SlotWins* display = slot.refs().wins;
  if (!display) return;
  // The cells are looked up when the win is shown, so the trigger reaches the objects the display
  // holds at that moment; a null one is skipped.
  for (const slots::Cell& cell : win.cells) playWin(display->objectAt(cell));
}

void WinAnimations::onEnable() {
  slot_ = gameObject().getComponent<slots::Slot>();
  // Both lambdas below dereference slot_ unchecked, so they are connected only past this test.
  if (!slot_) {
    platform::log::error("WinAnimations: object \"" + gameObject().name + "\" carries no Slot; it does nothing");
    return;
  }
  slots::SlotSignals& s = slot_->signals();
  connections_.push_back(platform::connect(s.OnLineWinDisplayed,
                                           [this](const slots::SpinWin& win, bool) { playWinAnimation(*slot_, win); }));
  // A snapped spin skips the landing animations.
  connections_.push_back(platform::connect(s.OnScatterSymbolLanded, [this](platform::GameObject* symbol, int) {
    if (slot_->state() != slots::SlotState::snapping) playWin(symbol);
  }));
}

void WinAnimations::onDisable() { connections_.clear(); }

}  // namespace velmora
