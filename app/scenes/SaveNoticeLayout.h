#pragma once
// The line at the top of a screen that says when progress is not being saved (SaveNotice).
namespace platform {
class GameObject;
}

namespace velmora {

void buildSaveNotice(platform::GameObject& root);

}  // namespace velmora
