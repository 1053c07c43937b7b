#pragma once
// Which button or toggle a pointer lands on, in world units, with no window involved.
#include <glm/glm.hpp>

#include "platform/PointerTargets.h"
#include "platform/Transform.h"

namespace platform {

// Whether the world point lies in the area of `size` local units centred on the transform, with
// its world position, scale and rotation applied. A collapsed area (scale 0) holds nothing.
bool areaContains(const Transform& transform, glm::vec2 size, glm::vec2 world);

// The topmost interactable target of the list under the point (targets drawn later are on top);
// non-interactable ones are passed over, so they neither take nor block the press.
PointerTarget hitTest(const PointerTargets& list, glm::vec2 world);

// Where a finger presses the target: the middle of its area.
glm::vec2 centreOf(const PointerTarget& target);

}  // namespace platform
