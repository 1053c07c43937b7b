/*
 * Finds the target under a world point by expressing the point in each target's local axes, trying
 * the list from its end.
 */
#include "platform/HitTest.h"

#include <cmath>

namespace platform {

bool areaContains(const Transform& transform, glm::vec2 size, glm::vec2 world) {
  const glm::mat4 m = transform.localToWorld();
  const glm::vec2 ax(m[0]), ay(m[1]), origin(m[3]);
  const float det = ax.x * ay.y - ax.y * ay.x;
  if (std::abs(det) < 1e-12f) return false;
  const glm::vec2 d = world - origin;
  // Solves d = u * ax + v * ay by Cramer's rule. With both axes 2 long, d = (3, 0) gives u = 6 / 4
  // = 1.5, inside a width of 4.
  const float u = (d.x * ay.y - d.y * ay.x) / det;
  const float v = (ax.x * d.y - ax.y * d.x) / det;
  return std::abs(u) <= std::abs(size.x) * 0.5f && std::abs(v) <= std::abs(size.y) * 0.5f;
}

PointerTarget hitTest(const PointerTargets& list, glm::vec2 world) {
  const auto& targets = list.targets();
  for (auto it = targets.rbegin(); it != targets.rend(); ++it) {
    if (!it->interactable()) continue;
    if (areaContains(it->component()->transform(), it->size(), world)) return *it;
  }
  return {};
}

glm::vec2 centreOf(const PointerTarget& target) {
  return glm::vec2(target.component()->transform().localToWorld()[3]);
}

}  // namespace platform
