#pragma once
// The win display cycle: while the machine is in playingwins it shows the last spin's wins one
// after another, in a loop, with a win box on every winning symbol and, for a line win, a line
// box on the payline's remaining cells; a display, a gap, the next win.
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
  Slot* machine();
  // Scales box like the machine, attaches it to cell and appends it to into.
  void place(platform::GameObject& box, platform::GameObject& cell, std::vector<platform::GameObject*>& into);
};

}  // namespace slots
