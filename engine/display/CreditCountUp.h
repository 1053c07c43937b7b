#pragma once
// A win counted into the balance readout: the wallet holds the win at once, and the readout
// rises to it over a few seconds (longer for a larger win, quicker with the machine's time scale),
// so that the player sees it added. A new count, or a bet, finishes the running one first.
#include "platform/Component.h"
#include "platform/Tweens.h"

namespace slots {

class Slot;

class CreditCountUp : public platform::Component {
 public:
  void awake() override;

  // Counts a spin's win (the machine's time scale applies) / a bonus (it does not) into the
  // readout; added is what the balance rose by (less than the amount only at the top of an int).
  void countWin(int amount, int added);
  void countBonus(int amount, int added);
  // Ends a running count at its end at once (its completion runs); nothing when none runs.
  void finish();
  bool isCounting() const;
  // What the readout shows: the balance, less what the running count has still to add.
  int readout() const;

  int queue() const { return queue_; }        // the amount being counted; 0 when none
  int counted() const { return counted_; }    // how much of it the readout shows so far

 private:
  void begin(int amount, int added, float seconds, bool bonus);
  void completed(bool bonus);

  Slot* slot_ = nullptr;
  int queue_ = 0;
  int added_ = 0;
  int counted_ = 0;
  platform::TweenId tween_;
};

}  // namespace slots
