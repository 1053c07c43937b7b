#pragma once
// The orthographic camera: maps world units to output pixels so that the area the scene's view
// shows on this output (SceneView::shownArea) shows whole and centred, leaving bars on the two
// sides it does not fill (a landscape area on an output of another shape).
#include <glm/glm.hpp>

#include "platform/Scene.h"

namespace platform::sdl {

struct PixelRect {
  float x = 0.0f, y = 0.0f, w = 0.0f, h = 0.0f;
};

class ViewMapping {
 public:
  ViewMapping(const SceneView& view, int outputWidth, int outputHeight);

  glm::vec2 toPixels(glm::vec2 world) const;
  glm::vec2 toWorld(glm::vec2 pixel) const;
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  // Where the view lands on the output; everything outside it is bars.
  const PixelRect& viewRect() const { return viewRect_; }

 private:
  glm::vec2 topLeftWorld_;  // the world point at the view's top-left corner
  float pixelsPerUnit_;
  PixelRect viewRect_;
};

}  // namespace platform::sdl
