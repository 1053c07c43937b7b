#pragma once
// The win display cycle: while the machine is in playingwins it shows the last spin's wins one
// after another, in a loop, with a win box on every winning symbol and, for a line win, a line
// box on the payline's remaining cells; a display, a gap, the next win. For a quick look before
// an automatic spin, every win can show at once instead, with no cycle.
#include <vector>

#include "engine/outcome/SpinOutcome.h"
#include "engine/display/PlayingWinsState.h"
#include "engine/display/SlotWinsConfig.h"
#include "platform/Component.h"

namespace platform {
class GameObject;
}

namespace slots {

class Slot;
class SlotPools;

class SlotWins : public platform::Component, public SlotWinsConfig {
 public:
  void start() override;
  void update(float dt) override;

  // Takes every box down and rewinds the cycle; the pause request is kept.
  void reset();
  bool isBetweenWins() const { return playingstate == PlayingWinsState::between; }
  void pauseWins() { pause = true; }
  void resumeWins() { pause = false; }
  // The index of the next win to show, -1 when there is none; wrapping completes a loop.
  int findNextWin();
  void showWin();
  // Boxes on every win of the shown outcome at once, from the next frame of the display (the
  // reels lift their symbols' children as they come to rest); the cycle stops until a reset.
  void showAllWins();
  void releaseWinBoxes();
  void releaseLineBoxes();
  // The symbol object standing in a cell of the reels at rest; null where there is none.
  platform::GameObject* objectAt(const Cell& cell) const;

  // The win on show (it lives in the machine's shown outcome); null when none is.
  const SpinWin* currentWin = nullptr;
  PlayingWinsState playingstate = PlayingWinsState::starting;
  std::vector<platform::GameObject*> winboxes;
  std::vector<platform::GameObject*> lineboxes;
  float winTimeout = 0.0f;
  int winLineOffset = -1;
  int winDisplayCount = 0;
  bool cycled = false;
  Slot* slot = nullptr;        // the machine, whose outcome is shown
  SlotPools* pools = nullptr;  // the machine's pools, which the boxes come from
  bool pause = false;

 private:
  bool togetherShown_ = false;  // the boxes of a display of all wins at once are up
  Slot* machine();
  void placeAllBoxes();
  enum class Boxes { win, line, both };
  // Win boxes on the win's matching cells and line boxes on the rest of its line (which of them
  // says), each on a cell not yet in boxed, which then holds it.
  void placeBoxes(const SpinWin& win, std::vector<const platform::GameObject*>& boxed, Boxes which = Boxes::both);
  // Scales box like the machine, attaches it to cell and appends it to into.
  void place(platform::GameObject& box, platform::GameObject& cell, std::vector<platform::GameObject*>& into);
};

}  // namespace slots
