/*
 * Picks the next step from what is owed, and holds at most one step while a window is open.
 */
#include "game/controller/GameFlow.h"

#include <utility>

namespace velmora {

GameFlow::Next GameFlow::next(bool adOfferDue, bool autoSpin) const {
  if (NeedsMiniGame) return Next::BonusGame;
  if (adOfferDue) return Next::AdOffer;
  if (FreeSpins > 0 || autoSpin) return Next::Spin;
  return Next::PlayerControls;
}

void GameFlow::award(int freeSpins, bool bonusGame) {
  FreeSpins += freeSpins;
  if (bonusGame) NeedsMiniGame = true;
}

bool GameFlow::takeFreeSpin() {
  if (FreeSpins <= 0) return false;
  --FreeSpins;
  return true;
}

void GameFlow::windowClosed() {
  windowOpen_ = false;
  // Emptied before the call, since the step may open a window and leave a new step waiting.
  if (auto step = std::exchange(waiting_, nullptr)) step();
}

bool GameFlow::waitForWindow(std::function<void()> step) {
  if (!windowOpen_) return false;
  // A later step replaces the one already held.
  waiting_ = std::move(step);
  return true;
}

}  // namespace velmora
