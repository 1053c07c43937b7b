#include "engine/display/SlotLines.h"

#include <algorithm>
#include <string>

#include "engine/machine/Slot.h"
#include "engine/reels/SlotReel.h"
#include "platform/GameObject.h"
#include "platform/LineRenderer.h"
#include "platform/Scene.h"

namespace slots {

namespace {

constexpr float kDepthPerLine = -0.0001f;

}  // namespace

void SlotLines::start() {
  slot = gameObject().getComponent<Slot>();
  if (linesEnabled) createPaylines();
}

void SlotLines::createPaylines() {
  if (!slot) slot = gameObject().getComponent<Slot>();
  // Built once: the reels rest on the same rows after every spin, so the lines stay valid.
  if (!slot || lineContainer) return;
  lineContainer = &scene().createObject("Lines", &gameObject());
  for (std::size_t l = 0; l < slot->definition().lines.size(); ++l) {
    const int line = static_cast<int>(l);
    std::vector<glm::vec3> points = createPoints(line);
    platform::GameObject& holder = scene().createObject("Line" + std::to_string(line), lineContainer);
    lineRenderers.push_back(&holder);
    holder.setActive(false);
    if (points.empty()) continue;  // a line off the reels keeps its holder and draws nothing
    // A forward and a reversed copy, so that the colour gradient runs both ways along the line.
    for (int pass = 0; pass < 2; ++pass) {
      createLineRenderer(line, points, payLineWidth, payLineColor1, payLineColor2);
      if (strokeWidth > 0.0f) createLineRenderer(line, points, payLineWidth + strokeWidth, strokeColor, strokeColor);
      std::reverse(points.begin(), points.end());
    }
  }
}

std::vector<glm::vec3> SlotLines::createPoints(int lineNumber) {
  std::vector<glm::vec3> points;
  if (!slot || lineNumber < 0 || static_cast<std::size_t>(lineNumber) >= slot->definition().lines.size()) return points;
  // The depth follows the holders made so far, which is the line number while building.
  const float z = linesZorder + static_cast<float>(lineRenderers.size()) * kDepthPerLine;
  const auto& positions = slot->definition().lines[static_cast<std::size_t>(lineNumber)].positions;
  const SlotReel* last = nullptr;
  float lastY = 0.0f;
  for (std::size_t k = 0; k < positions.size(); ++k) {
    const auto reel = slot->reels().find(static_cast<int>(k));
    const int row = positions[k];
    if (reel == slot->reels().end() || !reel->second || row < 0 ||
        static_cast<std::size_t>(row) >= reel->second->symbols.size()) {
      slot->logConfigError("ERROR: Payline " + std::to_string(lineNumber + 1) + " crosses row " + std::to_string(row) +
                           " of reel " + std::to_string(k + 1) + ", which that reel does not have; it is not drawn.");
      return {};
    }
    last = reel->second;
    const float x = last->transform().position().x;
    lastY = last->symbols[static_cast<std::size_t>(row)]->transform().position().y;
    if (k == 0) points.emplace_back(x - last->symbolWidth, lastY, z);
    points.emplace_back(x, lastY, z);
  }
  if (last) points.emplace_back(last->transform().position().x + last->symbolWidth, lastY, z);
  return points;
}

void SlotLines::createLineRenderer(int lineNumber, const std::vector<glm::vec3>& points, float width, glm::vec4 c1,
                                   glm::vec4 c2) {
  if (lineNumber < 0 || static_cast<std::size_t>(lineNumber) >= lineRenderers.size()) return;
  platform::GameObject& object =
      scene().createObject("Line_" + std::to_string(lineNumber), lineRenderers[static_cast<std::size_t>(lineNumber)]);
  auto& renderer = object.addComponent<platform::LineRenderer>();
  // Above the symbols; which of a line's copies lies on top is left to the renderer.
  renderer.sortingLayer = "Lines";
  renderer.material = linesShader;
  renderer.startColor = c1;
  renderer.endColor = c2;
  renderer.startWidth = width;
  renderer.endWidth = width;
  renderer.points = points;
}

void SlotLines::displayLines(int upTo) {
  if (!linesEnabled) return;
  for (std::size_t i = 0; i < lineRenderers.size(); ++i) lineRenderers[i]->setActive(static_cast<int>(i) < upTo);
}

void SlotLines::hideLines() {
  if (!linesEnabled) return;
  for (platform::GameObject* holder : lineRenderers) holder->setActive(false);
}

}  // namespace slots
