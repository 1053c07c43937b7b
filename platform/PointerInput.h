#pragma once
// Mouse and finger presses on buttons and toggles. A press takes the topmost interactable
// target under the pointer and shows the button's pressed look; releasing over the same target
// clicks the button or flips the toggle, releasing anywhere else lets it go. Several fingers
// press independently.
//
// Held targets are only ever compared with the targets of a fresh list, never followed. The
// window syncs the presses with a fresh list every frame, so a target that was hidden or
// destroyed while pressed lets its press go before anything new can take its place.
#include <cstdint>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "platform/PointerTargets.h"

namespace platform {

class PointerInput {
 public:
  using PointerId = std::int64_t;

  void press(PointerId pointer, glm::vec2 world, const PointerTargets& list);
  // Returns whether a button clicked or a toggle flipped.
  bool release(PointerId pointer, glm::vec2 world, const PointerTargets& list);
  // Lets every press go without a click (a new scene, a lost window focus).
  void cancelAll() { presses_.clear(); }
  // Lets go of presses whose target is not in the list any more, and sets Button::pressed on
  // every button of the list from the presses held.
  void sync(const PointerTargets& list);

 private:
  bool holds(const PointerTarget& target) const;

  std::vector<std::pair<PointerId, PointerTarget>> presses_;
};

// A finger's tap at the middle of the target, as a scripted or simulated player presses: it
// answers only when the target is what the hit test finds there (not under a window or another
// control). Returns whether the button clicked or the toggle flipped.
bool tapAtPlaceOf(const PointerTarget& target, const PointerTargets& list);

}  // namespace platform
