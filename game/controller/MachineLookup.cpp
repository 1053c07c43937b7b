/*
 * Resolves a machine by scene object name in two steps, the object first and then its Slot
 * component. A missing object and an object without a Slot end in the same error line and nullptr,
 * so callers need only one null check.
 */
#include "game/controller/MachineLookup.h"

#include <string>

#include "engine/machine/Slot.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/services/Log.h"

namespace velmora {

slots::Slot* findMachine(const platform::Scene& scene, std::string_view machineName, std::string_view who) {
  if (platform::GameObject* object = scene.find(machineName)) {
    if (auto* slot = object->getComponent<slots::Slot>()) return slot;
  }
  platform::log::error(std::string(who) + ": no machine (an object named \"" + std::string(machineName) +
                       "\" with a Slot) in scene \"" + scene.name() + "\"; it does nothing");
  return nullptr;
}

}  // namespace velmora
