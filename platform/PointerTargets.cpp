/*
 * Turns a scene's object tree into the back-to-front list of controls a press can reach. A build
 * walks the roots, gives each enabled control or blocker a layer and an order, sorts them, then
 * keeps what follows the last blocker. The entries are raw pointers into the scene and own
 * nothing.
 */
#include "platform/PointerTargets.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/ModalBlocker.h"
#include "platform/Renderable.h"
#include "platform/Stage.h"

namespace platform {

void PointerTargets::build(const Scene& scene) {
  stage_ = &scene.stage();
  sorted_.clear();
  for (std::size_t i = 0; i < scene.rootCount(); ++i) collect(scene.root(i));
  // A stable sort keeps hierarchy order among equal keys.
  std::stable_sort(sorted_.begin(), sorted_.end(), [](const Sorted& a, const Sorted& b) {
    return a.layer != b.layer ? a.layer < b.layer : a.order < b.order;
  });
  // The search runs from the front-most entry, and base() of the reverse iterator found points
  // just past the blocker: from A, blocker, B only B is kept. With no blocker, base() of rend() is
  // begin() and the whole list stays.
  const auto topBlocker = std::find_if(sorted_.rbegin(), sorted_.rend(), [](const Sorted& s) { return !s.target; });
  modalOpen_ = topBlocker != sorted_.rend();
  targets_.clear();
  for (auto it = topBlocker.base(); it != sorted_.end(); ++it) targets_.push_back(it->target);
}

void PointerTargets::collect(const GameObject& object) {
  // Returning here skips the children too, so an inactive parent hides its whole subtree.
  if (!object.activeSelf() || object.pendingDestroy()) return;
  for (std::size_t i = 0; i < object.componentCount(); ++i) {
    Component& c = object.component(i);
    if (!c.enabled()) continue;
    if (auto* b = dynamic_cast<Button*>(&c)) {
      add(object, {b, nullptr});
    } else if (auto* t = dynamic_cast<Toggle*>(&c)) {
      add(object, {nullptr, t});
    } else if (dynamic_cast<const ModalBlocker*>(&c)) {
      add(object, {});
    }
  }
  for (std::size_t i = 0; i < object.childCount(); ++i) collect(object.child(i));
}

void PointerTargets::add(const GameObject& object, PointerTarget target) {
  for (std::size_t i = 0; i < object.componentCount(); ++i) {
    const auto* r = dynamic_cast<const Renderable*>(&object.component(i));
    if (r && r->enabled()) {
      sorted_.push_back({target, stage_->sortingLayerIndex(r->sortingLayer), r->sortingOrder});
      return;
    }
  }
  sorted_.push_back({target, stage_->sortingLayerIndex("UI"), 0});
}

}  // namespace platform
