#pragma once
// Payline drawing: every payline is built once, before the first frame, as polylines through
// the centres of the cells it crosses on the reels at rest, and is then only shown and hidden.
//
//   machine / "Lines" / "Line<L>" (one holder per payline) / "Line_<L>" (two or four renderers)
#include <vector>

#include <glm/glm.hpp>

#include "engine/display/SlotLinesConfig.h"
#include "platform/Component.h"

namespace platform {
class GameObject;
}

namespace slots {

class Slot;

class SlotLines : public platform::Component, public SlotLinesConfig {
 public:
  void start() override;

  void createPaylines();
  // The line's points: a lead-in one symbol width left of the first reel, one per reel, a
  // lead-out one symbol width right of the last.
  std::vector<glm::vec3> createPoints(int lineNumber);
  void createLineRenderer(int lineNumber, const std::vector<glm::vec3>& points, float width, glm::vec4 c1,
                          glm::vec4 c2);
  // Shows holders 0 .. upTo - 1 and hides the others.
  void displayLines(int upTo);
  void hideLines();

  const Slot* slot = nullptr;  // the machine: read, never written
  platform::GameObject* lineContainer = nullptr;
  std::vector<platform::GameObject*> lineRenderers;  // one holder per payline
};

}  // namespace slots
