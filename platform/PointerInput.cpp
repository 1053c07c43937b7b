/*
 * Pairs each pointer's press with its release, so a control fires only if both land on it.
 * presses_ holds at most one target per pointer, and sync() brings it and the buttons' pressed
 * flags into line with a new list.
 */
#include "platform/PointerInput.h"

#include <algorithm>

#include "platform/HitTest.h"

namespace platform {

void PointerInput::press(PointerId pointer, glm::vec2 world, const PointerTargets& list) {
  std::erase_if(presses_, [&](const auto& p) { return p.first == pointer; });
  if (const PointerTarget target = hitTest(list, world)) presses_.emplace_back(pointer, target);
}

bool PointerInput::release(PointerId pointer, glm::vec2 world, const PointerTargets& list) {
  const auto it = std::find_if(presses_.begin(), presses_.end(),
                               [&](const auto& p) { return p.first == pointer; });
  if (it == presses_.end()) return false;
  // Copied because the erase destroys the entry; the press ends even if the pointer lifts
  // elsewhere.
  const PointerTarget held = it->second;
  presses_.erase(it);
  const PointerTarget under = hitTest(list, world);
  if (!under || !(under == held)) return false;
  return under.button ? under.button->click() : under.toggle->tap();
}

void PointerInput::sync(const PointerTargets& list) {
  const auto& targets = list.targets();
  // A target that has left the list can no longer be held or fired.
  std::erase_if(presses_, [&](const auto& p) {
    return std::find(targets.begin(), targets.end(), p.second) == targets.end();
  });
  for (const PointerTarget& t : list.targets()) {
    if (t.button) t.button->pressed = holds(t);
  }
}

bool PointerInput::holds(const PointerTarget& target) const {
  return std::any_of(presses_.begin(), presses_.end(), [&](const auto& p) { return p.second == target; });
}

// Fails if another target covers the centre. The local PointerInput keeps this tap apart from real
// presses.
bool tapAtPlaceOf(const PointerTarget& target, const PointerTargets& list) {
  if (!target) return false;
  const glm::vec2 at = centreOf(target);
  if (!(hitTest(list, at) == target)) return false;
  PointerInput finger;
  finger.press(0, at, list);
  return finger.release(0, at, list);
}

}  // namespace platform
