#pragma once
// Which button or toggle a pointer lands on, in world units, with no window involved.
#include <glm/glm.hpp>

#include "platform/Transform.h"
#include "platform/sdl/DrawList.h"

namespace platform::sdl {

// Whether the world point lies in the area of `size` local units centred on the transform, with
// its world position, scale and rotation applied. A collapsed area (scale 0) holds nothing.
bool areaContains(const Transform& transform, glm::vec2 size, glm::vec2 world);

// The topmost interactable target of the list under the point (targets drawn later are on top);
// non-interactable ones are passed over, so they neither take nor block the press.
PointerTarget hitTest(const DrawList& list, glm::vec2 world);

}  // namespace platform::sdl
