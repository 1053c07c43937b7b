#pragma once
// Where a preview puts things. The screen is designed as 16 x 9 design units around its centre:
// a bar at the top, a bar at the bottom and the reel window between them. The machine keeps its
// own layout in world units (one unit a cell) and the camera is zoomed and moved so that the
// reels, their frames and the paylines' ends fit the window; design units are then world units
// times the zoom, around the view's centre.
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "platform/Scene.h"

namespace slots {
class Slot;
}

namespace slotsim {

struct PreviewLayout {
  static constexpr glm::vec2 kDesignSize{16.0f, 9.0f};
  // The part of the design the machine is fitted into.
  static constexpr glm::vec2 kWindowCenter{0.0f, 0.4f};
  static constexpr glm::vec2 kWindowSize{15.0f, 6.2f};

  // One reel's frame, in world units; its opening is the reel's visible rows and half a padding
  // around them, as between two rows.
  struct Column {
    glm::vec2 center;
    glm::vec2 frameSize;
    glm::vec2 openingSize;
  };

  // Measured from the machine's reels at rest; nullopt when they could not be laid out (no
  // symbol to measure a cell by).
  static std::optional<PreviewLayout> fit(const slots::Slot& slot);

  glm::vec2 toWorld(glm::vec2 design) const { return viewCenter + design * zoom; }
  platform::SceneView view(glm::vec4 background) const;

  std::vector<Column> columns;
  float zoom = 1.0f;  // world units per design unit
  glm::vec2 viewCenter{0.0f};
  // Design heights of the top and bottom of the reels' openings: the bars cover everything
  // beyond, the hidden rows above and below the window included.
  float windowTop = 0.0f;
  float windowBottom = 0.0f;
};

}  // namespace slotsim
