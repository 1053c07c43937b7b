/*
 * Gives a component access to its owner's transform and scene and to the current stage, and turns
 * changes of the enabled flag into onEnable() and onDisable() calls.
 */
#include "platform/Component.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Stage.h"

namespace platform {

Transform& Component::transform() const { return owner_->transform(); }
Scene& Component::scene() const { return owner_->scene(); }
Stage& Component::stage() { return Stage::current(); }
Services& Component::services() { return Stage::current().services(); }

bool Component::isActiveAndEnabled() const { return enabled_ && owner_ && owner_->activeInHierarchy(); }

void Component::setEnabled(bool on) {
  if (on == enabled_) return;
  enabled_ = on;
  // Before awake, or under an inactive object, only the flag changes and no hook runs.
  if (!awoken_ || !owner_->activeInHierarchy()) return;
  // live_ keeps the hooks paired, so neither runs twice in a row from here.
  if (on && !live_) {
    live_ = true;
    onEnable();
  } else if (!on && live_) {
    live_ = false;
    onDisable();
  }
}

void Component::invoke(float seconds, std::function<void()> fn) {
  Stage::current().invoke(owner_, seconds, std::move(fn));
}

}  // namespace platform
