/*
 * Flattens the scene tree into items and sorts them for drawing. build walks the roots through
 * collect, which appends in hierarchy order, then sorts by layer and order and hands each run of
 * ties to widerLinesFirst. The items hold raw pointers to components, so they serve only while
 * those exist.
 */
#include "platform/sdl/DrawList.h"

#include <algorithm>

#include "platform/CanvasGroup.h"
#include "platform/GameObject.h"
#include "platform/LineRenderer.h"
#include "platform/Stage.h"

namespace platform::sdl {

void DrawList::build(const Scene& scene) {
  stage_ = &scene.stage();
  items_.clear();
  for (std::size_t i = 0; i < scene.rootCount(); ++i) collect(scene.root(i), 1.0f);

  // Stable sorts keep hierarchy order among equal keys.
  std::stable_sort(items_.begin(), items_.end(), [](const DrawItem& a, const DrawItem& b) {
    return a.layer != b.layer ? a.layer < b.layer : a.order < b.order;
  });
  for (std::size_t begin = 0; begin < items_.size();) {
    std::size_t end = begin + 1;
    while (end < items_.size() && items_[end].layer == items_[begin].layer && items_[end].order == items_[begin].order) {
      ++end;
    }
    widerLinesFirst(begin, end);
    begin = end;
  }
}

void DrawList::widerLinesFirst(std::size_t begin, std::size_t end) {
  lineSlots_.clear();
  lines_.clear();
  for (std::size_t i = begin; i < end; ++i) {
    if (const auto* line = dynamic_cast<const LineRenderer*>(items_[i].renderable)) {
      lineSlots_.push_back(i);
      lines_.push_back({items_[i], std::max(line->startWidth, line->endWidth)});
    }
  }
  if (lines_.size() < 2) return;
  std::stable_sort(lines_.begin(), lines_.end(), [](const WideItem& a, const WideItem& b) { return a.width > b.width; });
  // Lines trade places only among the slots lines held, so other items stay put: line of width 1,
  // sprite, line of width 3 becomes width 3, sprite, width 1.
  for (std::size_t k = 0; k < lines_.size(); ++k) items_[lineSlots_[k]] = lines_[k].item;
}

void DrawList::collect(const GameObject& object, float alpha) {
  if (!object.activeSelf() || object.pendingDestroy()) return;
  // Group alphas are multiplied in before any renderable is added, so component order does not
  // matter. alpha is a copy, so siblings are unaffected: 0.5 inside 0.5 gives 0.25 for that branch
  // alone.
  for (std::size_t i = 0; i < object.componentCount(); ++i) {
    const auto* group = dynamic_cast<const CanvasGroup*>(&object.component(i));
    if (group && group->enabled()) alpha *= group->alpha;
  }
  for (std::size_t i = 0; i < object.componentCount(); ++i) {
    Component& c = object.component(i);
    if (!c.enabled()) continue;
    if (const auto* r = dynamic_cast<const Renderable*>(&c)) {
      items_.push_back({r, alpha, stage_->sortingLayerIndex(r->sortingLayer), r->sortingOrder});
    }
  }
  for (std::size_t i = 0; i < object.childCount(); ++i) collect(object.child(i), alpha);
}

}  // namespace platform::sdl
