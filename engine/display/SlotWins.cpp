#include "engine/display/SlotWins.h"

#include "engine/machine/Slot.h"
#include "engine/machine/SlotSymbol.h"
#include "engine/outcome/SlotCompute.h"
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
  if (symbolIndex < 0 || static_cast<std::size_t>(symbolIndex) >= slot.winboxPrefabs.size()) return nullptr;
  return slot.winboxPrefabs[static_cast<std::size_t>(symbolIndex)];
}

// The cell that a payline crosses on a reel; nullptr where the line or the reel has no such cell.
platform::GameObject* lineCell(const Slot& slot, int lineNumber, int reelKey) {
  if (lineNumber < 0 || static_cast<std::size_t>(lineNumber) >= slot.lines.size()) return nullptr;
  const auto& positions = slot.lines[static_cast<std::size_t>(lineNumber)].positions;
  if (static_cast<std::size_t>(reelKey) >= positions.size()) return nullptr;
  const auto reel = slot.reels.find(reelKey);
  if (reel == slot.reels.end() || !reel->second) return nullptr;
  const int row = positions[static_cast<std::size_t>(reelKey)];
  const auto& column = reel->second->symbols;
  return row >= 0 && static_cast<std::size_t>(row) < column.size() ? column[static_cast<std::size_t>(row)] : nullptr;
}

}  // namespace

void SlotWins::start() { machine(); }

const Slot* SlotWins::machine() {
  if (!slot) {
    Slot* found = gameObject().getComponent<Slot>();
    slot = found;
    pools = found != nullptr ? &found->pools : nullptr;
  }
  return slot;
}

void SlotWins::update(float dt) {
  // Outside playingwins the cycle stays frozen where it stands, boxes included.
  if (!machine() || slot->state != SlotState::playingwins) return;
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
        SlotEvents::beginDelayOnWin(currentWin);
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
  if (machine() && slot->refs.lines) slot->refs.lines->hideLines();
}

int SlotWins::findNextWin() {
  ++winLineOffset;
  const SlotCompute* compute = machine() ? slot->refs.compute : nullptr;
  if (!compute || compute->lineResultData.empty()) return -1;
  if (static_cast<std::size_t>(winLineOffset) < compute->lineResultData.size()) return winLineOffset;
  cycled = true;
  winLineOffset = 0;
  ++winDisplayCount;
  SlotEvents::completedWinDisplayCycle(winDisplayCount);
  return winLineOffset;
}

void SlotWins::showWin() {
  winLineOffset = findNextWin();
  if (winLineOffset == -1) return;
  winTimeout = 0.0f;
  currentWin = slot->refs.compute->lineResultData[static_cast<std::size_t>(winLineOffset)];
  if (!currentWin) return;
  // Held here: a handler may start the next spin, which resets the cycle and drops currentWin.
  const SlotWinDataRef win = currentWin;
  SlotEvents::displayedWinLine(win, !cycled);
  if (currentWin != win) return;  // the handler reset the cycle: nothing is to be shown

  const bool scatter = win->setType == SetsType::scatter;
  const std::size_t n = scatter ? win->symbols.size() : slot->reels.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (static_cast<int>(i) < win->matches) {
      if (i >= win->symbols.size() || !win->symbols[i]) continue;
      platform::GameObject& cell = *win->symbols[i];
      const int symbolIndex = symbolIndexOf(&cell);
      const platform::Prefab* prefab = winboxTemplate(*slot, symbolIndex);
      if (!prefab) continue;
      platform::GameObject* box = slot->usePool ? pools->getWinboxFromPool(symbolIndex) : &scene().instantiate(*prefab);
      if (box) place(*box, cell, winboxes);
    } else if (!scatter && slot->lineboxPrefab) {
      platform::GameObject* cell = lineCell(*slot, win->lineNumber, static_cast<int>(i));
      if (cell) place(scene().instantiate(*slot->lineboxPrefab), *cell, lineboxes);
    }
  }
}

void SlotWins::place(platform::GameObject& box, platform::GameObject& cell, std::vector<platform::GameObject*>& into) {
  // Every box arrives at its template's scale, pooled or not, so each use has the same size.
  box.transform().localScale *= slot->transform().localScale;
  box.setParent(&cell, true);
  box.transform().setPosition(cell.transform().position());
  into.push_back(&box);
}

void SlotWins::releaseWinBoxes() {
  for (platform::GameObject* box : winboxes) {
    if (machine() && slot->usePool) {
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
