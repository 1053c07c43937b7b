/*
 * Fits the view's area into the output with one scale for both axes, then converts points each way
 * from the shared top-left corner and scale.
 */
#include "platform/sdl/ViewMapping.h"

#include <algorithm>

namespace platform::sdl {

ViewMapping::ViewMapping(const SceneView& view, int outputWidth, int outputHeight) {
  const ViewArea area = view.shownArea({outputWidth, outputHeight});
  // A view of no size would divide by zero; show at least a sliver of the world.
  const glm::vec2 size = glm::max(area.size, glm::vec2(1e-3f));
  const glm::vec2 output(static_cast<float>(std::max(outputWidth, 1)),
                         static_cast<float>(std::max(outputHeight, 1)));
  // The smaller ratio keeps the whole area visible: 16 x 9 units on 1600 x 1200 pixels gives 100,
  // not 133, leaving bars of 150 pixels above and below.
  pixelsPerUnit_ = std::min(output.x / size.x, output.y / size.y);
  const glm::vec2 shown = size * pixelsPerUnit_;
  viewRect_ = {(output.x - shown.x) * 0.5f, (output.y - shown.y) * 0.5f, shown.x, shown.y};
  // World y grows upward and pixel y downward, so the top edge is centre plus half the height.
  topLeftWorld_ = {area.center.x - size.x * 0.5f, area.center.y + size.y * 0.5f};
}

glm::vec2 ViewMapping::toPixels(glm::vec2 world) const {
  return {viewRect_.x + (world.x - topLeftWorld_.x) * pixelsPerUnit_,
          viewRect_.y + (topLeftWorld_.y - world.y) * pixelsPerUnit_};
}

glm::vec2 ViewMapping::toWorld(glm::vec2 pixel) const {
  return {topLeftWorld_.x + (pixel.x - viewRect_.x) / pixelsPerUnit_,
          topLeftWorld_.y - (pixel.y - viewRect_.y) / pixelsPerUnit_};
}

}  // namespace platform::sdl
