#pragma once
// What one frame draws, back to front: every active renderer of a scene ordered by the stage's
// sorting layers, then sorting order, then hierarchy order, each with the product of the alphas
// of the canvas groups around it (line renderers that tie on layer and order draw the wider
// first, so that an outline lies under the line it outlines whichever was made first). The
// buttons and toggles a press can reach are platform::PointerTargets, ordered the same way.
#include <vector>

#include "platform/Renderable.h"
#include "platform/Scene.h"

namespace platform::sdl {

struct DrawItem {
  const Renderable* renderable;
  float alpha;  // canvas-group alpha around it
  int layer;    // place of its sorting layer in the stage's list
  int order;
};

class DrawList {
 public:
  // Replaces the list with that of the scene as it stands.
  void build(const Scene& scene);

  const std::vector<DrawItem>& items() const { return items_; }

 private:
  struct WideItem {
    DrawItem item;
    float width;
  };
  void collect(const GameObject& object, float alpha);
  // Reorders the line renderers among items [begin, end), which tie on layer and order.
  void widerLinesFirst(std::size_t begin, std::size_t end);

  const Stage* stage_ = nullptr;
  std::vector<DrawItem> items_;
  std::vector<std::size_t> lineSlots_;  // reused every frame
  std::vector<WideItem> lines_;
};

}  // namespace platform::sdl
