#pragma once
// Finding the user-interface objects of a scene the way scripts and dumps name them: labels by
// their object's name, buttons by their binding, toggles by their handler. Where several share a
// name, a live one (active, and for buttons interactable) comes before the others, then
// hierarchy order.
#include <string_view>

#include "platform/Button.h"
#include "platform/Scene.h"
#include "platform/TextLabel.h"
#include "platform/Toggle.h"

namespace velmora::query {

bool isLive(const platform::Component& c);

platform::TextLabel* label(const platform::Scene& scene, std::string_view name);
// How many labels with that name are shown (two open boxes show two titles).
int shownLabels(const platform::Scene& scene, std::string_view name);
// binding: "CLICK_Spin", or "CLICK_Shoot 2" for a handler bound with an argument.
platform::Button* button(const platform::Scene& scene, std::string_view binding);
platform::Toggle* toggle(const platform::Scene& scene, std::string_view handler);

}  // namespace velmora::query
