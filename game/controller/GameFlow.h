#pragma once
// The game's flow around the machine, apart from any scene: the free spins and the bonus game
// won and not yet played, what comes after a spin (or a bonus game, or a window) in its fixed
// order, and the one window at a time. A step that comes while a window is open (the spin's
// follow-up, the next spin, a daily bonus falling due) waits for it to close.
#include <functional>

namespace velmora {

class GameFlow {
 public:
  // What the game does next, in this order: the bonus game won, a due rewarded-ad offer, the
  // next free or auto spin, or the controls back to the player.
  enum class Next { BonusGame, AdOffer, Spin, PlayerControls };

  Next next(bool adOfferDue, bool autoSpin) const;
  // Nothing more belongs to the game that was played: no free spin, bonus game or offer left.
  bool gameOver(bool adOfferDue) const { return !NeedsMiniGame && !adOfferDue && FreeSpins == 0; }
  // What a spin's outcome awards.
  void award(int freeSpins, bool bonusGame);
  // Whether the next spin is free; one free spin is used by it.
  bool takeFreeSpin();

  bool windowOpen() const { return windowOpen_; }
  void windowOpened() { windowOpen_ = true; }
  // The window has closed: the step that waited for it runs now.
  void windowClosed();
  // Holds the step until the open window closes; false (and nothing held) when none is open.
  bool waitForWindow(std::function<void()> step);

  int FreeSpins = 0;
  bool NeedsMiniGame = false;

 private:
  bool windowOpen_ = false;
  std::function<void()> waiting_;
};

}  // namespace velmora
