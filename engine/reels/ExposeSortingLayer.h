#pragma once
// Puts the particle system and the world-space text of its object into a named sorting layer,
// which the scenes cannot set on those renderers directly.
#include <string>

#include "platform/Component.h"

namespace slots {

class ExposeSortingLayer : public platform::Component {
 public:
  std::string sortingLayerName = "Default";
  int sortingLayerOrder = 0;
  bool realTime = false;  // re-apply every frame

  void start() override { setSorting(); }
  void update(float) override;
  void setSorting();
};

}  // namespace slots
