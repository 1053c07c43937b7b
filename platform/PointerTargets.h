#pragma once
// The buttons and toggles of a scene that a press can reach, back to front, in the order they
// are drawn: by the stage's sorting layers, then sorting order, then hierarchy order (a target
// sorts with the first renderer on its object, or in the "UI" layer when it has none). Whatever
// lies beneath the topmost active ModalBlocker is left out: a modal window takes every press.
// Both the window's input and the headless script runner press through this list.
#include <vector>

#include "platform/PointerTarget.h"
#include "platform/Scene.h"

namespace platform {

class PointerTargets {
 public:
  // Replaces the list with that of the scene as it stands.
  void build(const Scene& scene);

  const std::vector<PointerTarget>& targets() const { return targets_; }
  // Whether an active ModalBlocker left controls beneath it out of the list.
  bool modalOpen() const { return modalOpen_; }

 private:
  struct Sorted {
    PointerTarget target;  // empty for a blocker
    int layer;
    int order;
  };
  void collect(const GameObject& object);
  void add(const GameObject& object, PointerTarget target);

  const Stage* stage_ = nullptr;
  std::vector<Sorted> sorted_;  // reused every build
  std::vector<PointerTarget> targets_;
  bool modalOpen_ = false;
};

}  // namespace platform
