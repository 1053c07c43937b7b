/*
 * Drives a previewed machine from its signals and from the frame clock. The signals change the win
 * text and the highlighted payline as spins and wins happen, while update handles what depends on
 * time, namely the opening display of the lines and the timed spin, and then refreshes the
 * readouts from the slot. The button and the timed spin both go through spin(), which decides
 * whether the supplied grid is used. The slot and labels are plain pointers set from outside, so
 * most paths check them for null.
 */
#include "tools/PreviewDirector.h"

#include "engine/machine/Slot.h"
#include "engine/credits/SlotCredits.h"
#include "engine/display/SlotLines.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Stage.h"
#include "platform/TextLabel.h"
#include "platform/services/NumberFormat.h"

namespace slotsim {
namespace {

// Does nothing for a missing label, and writes only when the text differs, so calling it every
// frame leaves an unchanged label alone.
void setText(platform::TextLabel* label, std::string text) {
  if (label && label->text != text) label->text = std::move(text);
}

}  // namespace

// The machine may be set after the director is made (and so enabled): it is heard from the first
// frame on, and again after a disable.
void PreviewDirector::start() { listen(); }

void PreviewDirector::onEnable() { listen(); }

// Runs from both onEnable and start, so the old connections are dropped first; otherwise each
// signal would be handled twice. Without a slot it leaves nothing connected.
void PreviewDirector::listen() {
  connections_.clear();
  if (!slot) return;
  slots::SlotSignals& s = slot->signals();
  connections_.push_back(platform::connect(s.OnSpinBegin, [this](const slots::SpinWin*) {
    // Cancels the timed hide from the opening, which could otherwise go off during this spin's win
    // display and blank a winning line.
    hideLinesAt_.reset();
    setText(winText, "");
  }));
  connections_.push_back(platform::connect(s.OnSpinInsufficentCredits, [this] {
    const std::int64_t bet = slot->refs().credits ? slot->refs().credits->totalBet() : 0;
    setText(winText, "NOT ENOUGH CREDITS FOR A BET OF " + platform::formatN0(bet));
  }));
  connections_.push_back(platform::connect(s.OnLineWinDisplayed, [this](const slots::SpinWin& win, bool) {
    setText(winText, win.readout);
    // A scatter win belongs to no payline, so only its readout is shown.
    if (win.setType != slots::SetsType::scatter) showWinningLine(win.lineNumber);
  }));
  connections_.push_back(platform::connect(s.OnBeginDelayBetweenLineWinDisplayed, [this](const slots::SpinWin&) {
    if (slot->refs().lines) slot->refs().lines->hideLines();
    setText(winText, "");
  }));
}

void PreviewDirector::onDisable() { connections_.clear(); }

void PreviewDirector::update(float /*dt*/) {
  if (!slot) return;
  slots::SlotLines* lines = slot->refs().lines;
  const double now = stage().time();
  // Every component has started by the first update, the paylines included.
  if (!opened_) {
    opened_ = true;
    if (lines && slot->refs().credits) {
      lines->displayLines(slot->refs().credits->linesPlayed);
      hideLinesAt_ = now + kLinesShownSeconds;
    }
  }
  if (hideLinesAt_ && now >= *hideLinesAt_) {
    hideLinesAt_.reset();
    if (lines) lines->hideLines();
  }
  if (spinAt && now >= *spinAt) {
    // Cleared before spinning, so the timed spin is tried once even if the slot refuses it.
    spinAt.reset();
    spin();
  }
  refreshReadouts();
}

void PreviewDirector::spin() {
  if (!slot) return;
  // In these two states a request begins a new spin. In others, such as a spin already running,
  // the request goes to slot->spin and the grid is kept, since snapping the reels must not use it
  // up.
  const bool starts = slot->state() == slots::SlotState::ready || slot->state() == slots::SlotState::playingwins;
  if (starts && firstGrid) {
    slot->spinWithResult(*firstGrid, false);
    // Refused for want of credits, the grid waits for the next spin.
    if (slot->state() == slots::SlotState::spinning) firstGrid.reset();
  } else {
    slot->spin(false);
  }
}

void PreviewDirector::showWinningLine(int lineNumber) {
  slots::SlotLines* lines = slot ? slot->refs().lines : nullptr;
  // The negative test comes before the cast, which would turn -1 into a huge index. A line number
  // without a renderer leaves the display as it is.
  if (!lines || lineNumber < 0 || static_cast<std::size_t>(lineNumber) >= lines->lineRenderers.size()) return;
  lines->hideLines();
  lines->lineRenderers[static_cast<std::size_t>(lineNumber)]->setActive(true);
}

// Relies on update having checked slot. The values are polled each frame, so no signal is needed
// for credits, lines or state.
void PreviewDirector::refreshReadouts() {
  if (const slots::SlotCredits* credits = slot->refs().credits) {
    setText(creditsText, "CREDITS " + platform::formatN0(slot->creditsReadout()));
    setText(lastWinText, "LAST WIN " + platform::formatN0(credits->lastWin));
    setText(linesText, "LINES " + std::to_string(credits->linesPlayed) + "  \xC3\x97  BET " +
                           platform::formatN0(credits->betPerLine));
  }
  if (spinButton) {
    const slots::SlotState state = slot->state();
    const bool ready = state == slots::SlotState::ready || state == slots::SlotState::playingwins;
    spinButton->sprite = ready ? spinArt : state == slots::SlotState::spinning ? stopArt : lockedArt;
  }
}

}  // namespace slotsim
