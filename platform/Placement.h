#pragma once
// An object's place in each orientation. Builders put an object where it stands in landscape and
// give it a portrait pose; the stage applies the pose of its output's orientation whenever the
// output changes shape (a rotation, a resized window), to every placement of the scene, shown or
// not, so a window opened later or open during the change stands right too. An object made from a
// template gets its placement as it is built, and stands for the orientation of that moment.
//
// A placement writes only what its portrait pose changes: the position always, the scale, the
// size and the sprite only when given. Whatever else moves the object (a tween of its scale, a
// fade) is left alone, so a pose's scale belongs on objects nothing else scales.
#include <optional>

#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/Orientation.h"
#include "platform/Sprite.h"

namespace platform {

class Scene;

// The edge of the shown area an object keeps its distance to when the view grows past its design
// area (a phone taller than the portrait design): a HUD stays at the top, the controls at the
// bottom, under the thumb. The parent's scale must be 1 for the distance to hold.
enum class ViewEdge { None, Top, Bottom };

struct Pose {
  Pose() = default;
  Pose(glm::vec2 at, ViewEdge keptTo = ViewEdge::None) : position(at), edge(keptTo) {}
  Pose withScale(glm::vec2 s) const { return with(&Pose::scale, s); }
  // The size of the object's image, label box, button and toggle.
  Pose withSize(glm::vec2 s) const { return with(&Pose::size, s); }
  Pose withSprite(SpriteRef s) const { return with(&Pose::sprite, std::move(s)); }

  glm::vec2 position{0.0f};  // local, in the design area
  ViewEdge edge = ViewEdge::None;
  std::optional<glm::vec2> scale;
  std::optional<glm::vec2> size;
  SpriteRef sprite;  // the object's image's art; none: kept

 private:
  template <class Field, class Value>
  Pose with(Field Pose::*field, Value value) const {
    Pose changed = *this;
    changed.*field = std::move(value);
    return changed;
  }
};

class Placement : public Component {
 public:
  Pose landscape;
  Pose portrait;

  // Stands the object as the pose of the orientation says, `growth` world units further out
  // when the pose keeps to an edge.
  void apply(Orientation orientation, float growth);
};

// Gives the object its portrait pose (once per object); what the pose changes is kept as the
// object stands now as its landscape pose. The pose for the stage's output applies at once.
Placement& placeInPortrait(GameObject& object, const Pose& portrait);

// Applies every placement of the scene, in active and inactive objects, for the stage's output.
void layOutPlacements(const Scene& scene);

}  // namespace platform
