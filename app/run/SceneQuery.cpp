/*
 * Looks up labels, buttons and toggles in a scene by walking its components in order. The three
 * lookups share best, each giving it a test for the name and a test for being live.
 */
#include "app/run/SceneQuery.h"

namespace velmora::query {
namespace {

// Returns the first live match at once, otherwise the first match of any kind, or null. The result
// may therefore be hidden or disabled, and a caller that wants to press it must check.
template <class T, class Match, class Live>
T* best(const platform::Scene& scene, Match match, Live live) {
  T* fallback = nullptr;
  for (T* c : scene.findComponents<T>(true)) {
    // Objects waiting to be destroyed can still be listed, so they are passed over, even as a
    // fallback.
    if (c->gameObject().pendingDestroy() || !match(*c)) continue;
    if (live(*c)) return c;
    if (!fallback) fallback = c;
  }
  return fallback;
}

}  // namespace

bool isLive(const platform::Component& c) { return c.isActiveAndEnabled(); }

platform::TextLabel* label(const platform::Scene& scene, std::string_view name) {
  return best<platform::TextLabel>(
      scene, [&](const platform::TextLabel& l) { return l.gameObject().name == name; },
      [](const platform::TextLabel& l) { return isLive(l); });
}

int shownLabels(const platform::Scene& scene, std::string_view name) {
  int shown = 0;
  for (const platform::TextLabel* l : scene.findComponents<platform::TextLabel>(true)) {
    if (!l->gameObject().pendingDestroy() && l->gameObject().name == name && isLive(*l)) ++shown;
  }
  return shown;
}

platform::Button* button(const platform::Scene& scene, std::string_view binding) {
  return best<platform::Button>(
      scene, [&](const platform::Button& b) { return b.binding() == binding; },
      [](const platform::Button& b) { return b.interactable && isLive(b); });
}

platform::Toggle* toggle(const platform::Scene& scene, std::string_view handler) {
  return best<platform::Toggle>(
      scene, [&](const platform::Toggle& t) { return t.handler == handler; },
      [](const platform::Toggle& t) { return t.interactable && isLive(t); });
}

}  // namespace velmora::query
