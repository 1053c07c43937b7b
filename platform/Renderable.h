#pragma once
// What every drawn component shares: the sorting layer (by name) and the order within it.
// Layers are drawn in the stage's layer order, then by order, then in hierarchy order.
#include <string>

#include "platform/Component.h"

namespace platform {

class Renderable : public Component {
 public:
  std::string sortingLayer = "Default";
  int sortingOrder = 0;
};

}  // namespace platform
