/*
 * Pairs a single capture at start with a restore on each disable.
 */
#include "engine/reels/ResetAnimationSprite.h"

#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"

namespace slots {

void ResetAnimationSprite::start() {
  if (auto* renderer = gameObject().getComponent<platform::SpriteRenderer>()) original = renderer->sprite;
}

void ResetAnimationSprite::onDisable() {
  // Empty when start found no renderer or no sprite; the current image then stays.
  if (!original) return;
  if (auto* renderer = gameObject().getComponent<platform::SpriteRenderer>()) renderer->sprite = original;
}

}  // namespace slots
