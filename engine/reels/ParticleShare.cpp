#include "engine/reels/ParticleShare.h"

#include <string>

#include "platform/GameObject.h"
#include "platform/ParticleSystem.h"
#include "platform/Scene.h"
#include "platform/services/Log.h"

namespace slots {
namespace {

// Scene-set references are plain pointers, so an emitter or position destroyed first (a scene
// being torn down destroys its objects one by one) must be recognised without touching it.
bool liveInTree(const platform::GameObject& o, const void* target) {
  if (&o == target || &o.transform() == target) return !o.pendingDestroy();
  for (std::size_t i = 0; i < o.childCount(); ++i) {
    if (liveInTree(o.child(i), target)) return true;
  }
  return false;
}

bool liveInScene(const platform::Scene& scene, const void* target) {
  if (!target) return false;
  for (std::size_t i = 0; i < scene.rootCount(); ++i) {
    if (liveInTree(scene.root(i), target)) return true;
  }
  return false;
}

}  // namespace

void ParticleShare::update(float) {
  const int count = static_cast<int>(emitTransforms.size());
  if (count == 0) return;
  if (emitIndex < 0 || emitIndex >= count) emitIndex = 0;
  const auto i = static_cast<std::size_t>(emitIndex);
  emitIndex = emitIndex + 1 == count ? 0 : emitIndex + 1;

  platform::Transform* from = liveInScene(scene(), emitTransforms[i]) ? emitTransforms[i] : nullptr;
  platform::GameObject* emitter = i < emitters.size() && liveInScene(scene(), emitters[i]) ? emitters[i] : nullptr;
  platform::ParticleSystem* particles =
      emitter ? emitter->getComponent<platform::ParticleSystem>() : nullptr;
  if (!from || !particles) {
    // A scene whose lists do not pair up: skip that position rather than read past the list.
    if (!reportedMissingEmitter_) {
      platform::log::error("ParticleShare on '" + gameObject().name + "': position " +
                           std::to_string(i) + " has no live position or emitter with a particle system");
      reportedMissingEmitter_ = true;
    }
    return;
  }
  platform::Transform& to = emitter->transform();
  to.setPosition(from->position());
  to.localScale = from->localScale;
  to.setEulerAngles(from->eulerAngles());
  particles->emit(emitAmount);
}

void ParticleShare::onDisable() {
  for (platform::GameObject* emitter : emitters) {
    if (!liveInScene(scene(), emitter)) continue;
    if (auto* particles = emitter->getComponent<platform::ParticleSystem>()) particles->clear();
  }
}

}  // namespace slots
