#include "engine/display/SlotWins.h"

#include "engine/machine/Slot.h"
#include "engine/machine/SlotSymbol.h"
#include "engine/display/SlotLines.h"
#include "engine/reels/SlotReel.h"
#include "platform/GameObject.h"
#include "platform/Prefab.h"
#include "platform/Scene.h"

namespace slots {

namespace {

int symbolIndexOf(const platform::GameObject* object) {
  const SlotSymbol* symbol = object ? object->getComponent<SlotSymbol>() : nullptr;
  return symbol ? symbol->symbolIndex : -1;
}

const platform::Prefab* winboxTemplate(const Slot& slot, int symbolIndex) {
  const auto& prefabs = slot.definition().winboxPrefabs;
  if (symbolIndex < 0 || static_cast<std::size_t>(symbolIndex) >= prefabs.size()) return nullptr;
  return prefabs[static_cast<std::size_t>(symbolIndex)];
}

// The object at a row of a reel's whole column; nullptr where the reel has no such row.
platform::GameObject* columnObject(const Slot& slot, int reelKey, int row) {
  const auto reel = slot.reels().find(reelKey);
  if (reel == slot.reels().end() || !reel->second || row < 0) return nullptr;
  const auto& column = reel->second->symbols;
  return static_cast<std::size_t>(row) < column.size() ? column[static_cast<std::size_t>(row)] : nullptr;
}

// The cell that a payline crosses on a reel; nullptr where the line or the reel has no such cell.
platform::GameObject* lineCell(const Slot& slot, int lineNumber, int reelKey) {
  const auto& lines = slot.definition().lines;
  if (lineNumber < 0 || static_cast<std::size_t>(lineNumber) >= lines.size()) return nullptr;
  const auto& positions = lines[static_cast<std::size_t>(lineNumber)].positions;
  if (static_cast<std::size_t>(reelKey) >= positions.size()) return nullptr;
  return columnObject(slot, reelKey, positions[static_cast<std::size_t>(reelKey)]);
}

}  // namespace

void SlotWins::start() { machine(); }

Slot* SlotWins::machine() {
  if (!slot) {
    slot = gameObject().getComponent<Slot>();
    pools = slot != nullptr ? &slot->pools() : nullptr;
  }
  return slot;
}

platform::GameObject* SlotWins::objectAt(const Cell& cell) const {
  return slot != nullptr ? columnObject(*slot, cell.reel, cell.row + slot->definition().reelIndent) : nullptr;
}

void SlotWins::update(float dt) {
  // Outside playingwins the cycle stays frozen where it stands, boxes included.
  if (!machine() || slot->state() != SlotState::playingwins) return;
  // Each phase ends on the first frame that begins with more than its time accumulated.
  switch (playingstate) {
    case PlayingWinsState::starting:
      // Set first, so that a handler of the shown win that resets the cycle is not undone.
      playingstate = PlayingWinsState::playing;
      showWin();
      break;
    case PlayingWinsState::playing:
      if (winTimeout > showWinTime) {
        winTimeout = 0.0f;
        releaseWinBoxes();
        releaseLineBoxes();
        playingstate = PlayingWinsState::between;
        if (currentWin) slot->signals().OnBeginDelayBetweenLineWinDisplayed.raise(SlotSignalKey{}, *currentWin);
      } else {
        winTimeout += dt;
      }
      break;
    case PlayingWinsState::between:
      if (pause) {
        playingstate = PlayingWinsState::suspended;
      } else if (winTimeout > delayBetweenShowingWins) {
        playingstate = PlayingWinsState::playing;
        showWin();
        winTimeout = 0.0f;
      } else {
        winTimeout += dt;
      }
      break;
    case PlayingWinsState::suspended:
      // The gap resumes where it stopped.
      if (!pause) playingstate = PlayingWinsState::between;
      break;
  }
}

void SlotWins::reset() {
  playingstate = PlayingWinsState::starting;
  releaseWinBoxes();
  releaseLineBoxes();
  currentWin = nullptr;
  winTimeout = 0.0f;
  winLineOffset = -1;
  winDisplayCount = 0;
  cycled = false;
  if (machine() && slot->refs().lines) slot->refs().lines->hideLines();
}

int SlotWins::findNextWin() {
  ++winLineOffset;
  const SpinOutcome* outcome = machine() ? slot->shownOutcome() : nullptr;
  if (!outcome || outcome->wins.empty()) return -1;
  if (static_cast<std::size_t>(winLineOffset) < outcome->wins.size()) return winLineOffset;
  cycled = true;
  winLineOffset = 0;
  ++winDisplayCount;
  slot->signals().OnWinDisplayedCycle.raise(SlotSignalKey{}, winDisplayCount);
  return winLineOffset;
}

void SlotWins::showWin() {
  winLineOffset = findNextWin();
  if (winLineOffset == -1) return;
  winTimeout = 0.0f;
  const SpinWin* win = &slot->shownOutcome()->wins[static_cast<std::size_t>(winLineOffset)];
  currentWin = win;
  // A handler may start the next spin, which resets the cycle and drops currentWin.
  slot->signals().OnLineWinDisplayed.raise(SlotSignalKey{}, *win, !cycled);
  if (currentWin != win) return;  // the handler reset the cycle: nothing is to be shown

  const SlotConfig& rules = slot->definition();
  const bool scatter = win->setType == SetsType::scatter;
  const std::size_t n = scatter ? win->cells.size() : slot->reels().size();
  for (std::size_t i = 0; i < n; ++i) {
    if (static_cast<int>(i) < win->matches) {
      platform::GameObject* cell = i < win->cells.size() ? objectAt(win->cells[i]) : nullptr;
      if (!cell) continue;
      const int symbolIndex = symbolIndexOf(cell);
      const platform::Prefab* prefab = winboxTemplate(*slot, symbolIndex);
      if (!prefab) continue;
      platform::GameObject* box = rules.usePool ? pools->getWinboxFromPool(symbolIndex) : &scene().instantiate(*prefab);
      if (box) place(*box, *cell, winboxes);
    } else if (!scatter && rules.lineboxPrefab) {
      platform::GameObject* cell = lineCell(*slot, win->lineNumber, static_cast<int>(i));
      if (cell) place(scene().instantiate(*rules.lineboxPrefab), *cell, lineboxes);
    }
  }
}

void SlotWins::place(platform::GameObject& box, platform::GameObject& cell, std::vector<platform::GameObject*>& into) {
  // Every box arrives at its template's scale, pooled or not, so each use has the same size.
  box.transform().localScale *= slot->machineScale();
  box.setParent(&cell, true);
  box.transform().setPosition(cell.transform().position());
  into.push_back(&box);
}

void SlotWins::releaseWinBoxes() {
  for (platform::GameObject* box : winboxes) {
    if (machine() && slot->definition().usePool) {
      // The pool files a box by the symbol it stands on; that is the symbol passed here too.
      pools->returnWinboxToPool(box, symbolIndexOf(box->parent()));
    } else {
      scene().destroy(*box);
    }
  }
  winboxes.clear();
}

void SlotWins::releaseLineBoxes() {
  for (platform::GameObject* box : lineboxes) scene().destroy(*box);
  lineboxes.clear();
}

}  // namespace slots
