/*
 * Moves objects between their landscape and portrait poses and back without losing what either
 * pose changes. placeInPortrait records the object's present state as the landscape pose, then
 * applies the pose for the current output; layOutPlacements later repeats that for the whole
 * scene. Both take the growth from the scene's view and hand it to Placement::apply, which does
 * the writing.
 */
#include "platform/Placement.h"

#include <cassert>

#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Scene.h"
#include "platform/Stage.h"
#include "platform/TextLabel.h"
#include "platform/Toggle.h"

namespace platform {
namespace {

// The first component found, in this order, supplies the one size a pose records; setSize then
// writes that size to each of the four kinds present.
std::optional<glm::vec2> sizeOf(const GameObject& o) {
  if (const auto* image = o.getComponent<Image>()) return image->size;
  if (const auto* label = o.getComponent<TextLabel>()) return label->box;
  if (const auto* button = o.getComponent<Button>()) return button->size;
  if (const auto* toggle = o.getComponent<Toggle>()) return toggle->size;
  return std::nullopt;
}

void setSize(GameObject& o, glm::vec2 size) {
  if (auto* image = o.getComponent<Image>()) image->size = size;
  if (auto* label = o.getComponent<TextLabel>()) label->box = size;
  if (auto* button = o.getComponent<Button>()) button->size = size;
  if (auto* toggle = o.getComponent<Toggle>()) toggle->size = size;
}

// World y points up, so with a growth of 2 a Top object at y 4 moves to 6 and a Bottom one at -4
// moves to -6.
float edgeOffset(ViewEdge edge, float growth) {
  return edge == ViewEdge::Top ? growth : edge == ViewEdge::Bottom ? -growth : 0.0f;
}

}  // namespace

void Placement::apply(Orientation orientation, float growth) {
  const Pose& pose = orientation == Orientation::Portrait ? portrait : landscape;
  Transform& t = transform();
  t.localPosition.x = pose.position.x;
  // Computed from the pose and not from the current position, so repeated calls do not add up the
  // growth. z is left alone.
  t.localPosition.y = pose.position.y + edgeOffset(pose.edge, growth);
  if (pose.scale) {
    t.localScale.x = pose.scale->x;
    t.localScale.y = pose.scale->y;
  }
  if (pose.size) setSize(gameObject(), *pose.size);
  if (pose.sprite) {
    if (auto* image = gameObject().getComponent<Image>()) image->sprite = pose.sprite;
  }
}

Placement& placeInPortrait(GameObject& object, const Pose& portrait) {
  assert(object.getComponent<Placement>() == nullptr && "an object has one placement");
  auto& placement = object.addComponent<Placement>();
  const Transform& t = object.transform();
  Pose& landscape = placement.landscape;
  landscape.position = glm::vec2(t.localPosition);
  // Recorded only where the portrait pose sets the field; otherwise the landscape pose would
  // overwrite a scale that something else animates.
  if (portrait.scale) landscape.scale = glm::vec2(t.localScale);
  if (portrait.size) landscape.size = sizeOf(object);
  if (portrait.sprite) {
    const auto* image = object.getComponent<Image>();
    landscape.sprite = image ? image->sprite : nullptr;
  }
  placement.portrait = portrait;
  const Stage& stage = object.scene().stage();
  placement.apply(stage.orientation(), object.scene().view.verticalGrowth(stage.outputSize()));
  return placement;
}

void layOutPlacements(const Scene& scene) {
  const Stage& stage = scene.stage();
  const float growth = scene.view.verticalGrowth(stage.outputSize());
  for (Placement* p : scene.findComponents<Placement>(true)) p->apply(stage.orientation(), growth);
}

}  // namespace platform
