#pragma once
// The line at the top of a screen that says when progress is not being saved (SaveNotice); in
// portrait it wraps across the screen's width at `portraitAt`, keeping to the top edge.
#include <glm/glm.hpp>

namespace platform {
class GameObject;
}

namespace velmora {

void buildSaveNotice(platform::GameObject& root, glm::vec2 portraitAt);

}  // namespace velmora
