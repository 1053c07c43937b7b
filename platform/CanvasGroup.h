#pragma once
#include "platform/Component.h"

namespace platform {

// Multiplies the alpha of everything drawn by its object and its descendants.
class CanvasGroup : public Component {
 public:
  float alpha = 1.0f;
};

}  // namespace platform
