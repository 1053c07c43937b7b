#pragma once
// The gold frame the help and history windows share, in both layouts: a wide frame in the middle
// of a landscape screen, a tall one filling a portrait screen's width. Builds the modal veil, the
// frame and the title in its tab, and the buttons at its corners (close at the top right, paging
// arrows at the bottom), each where its layout wants it.
#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "platform/Button.h"
#include "platform/GameObject.h"

namespace velmora::frame {

inline constexpr const char* kLayer = "Windows";
// Where the page dots on the frame's bottom rim stand, in each layout.
inline constexpr float kDotY = -3.31f;
inline constexpr float kPortraitDotY = -7.85f;

// The veil, the frame and the title, under window.
void build(platform::GameObject& window, const std::string& titleName, const std::string& title);
platform::Button& closeButton(platform::GameObject& window, const std::string& name, const std::string& handler,
                              std::function<void()> onClick);
platform::Button& pageArrow(platform::GameObject& window, const std::string& name, const std::string& handler, bool left,
                            std::function<void()> onClick);

}  // namespace velmora::frame
