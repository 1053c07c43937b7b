/*
 * Leaves the countdown to the scene, so nothing here runs per frame.
 */
#include "engine/reels/KillObject.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"

namespace slots {

void KillObject::start() { scene().destroy(gameObject(), KillTime); }

}  // namespace slots
