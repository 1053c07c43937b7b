/*
 * Creates one object in the scene within a single build callback, adds its components in a fixed
 * order and copies the definition's settings into them, then returns the object through a local
 * pointer.
 */
#include "engine/machinefile/MachineBuilder.h"

#include "engine/credits/SlotCredits.h"
#include "engine/display/CreditCountUp.h"
#include "engine/display/SlotLines.h"
#include "engine/display/SlotWins.h"
#include "engine/machine/MachineDebugLog.h"
#include "engine/machine/Slot.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"

namespace slots {

platform::GameObject& buildMachine(platform::Scene& scene, const MachineDefinition& definition,
                                   platform::GameObject* parent) {
  platform::GameObject* machine = nullptr;
  scene.build([&](platform::Scene& s) {
    machine = &s.createObject(definition.name, parent);
    machine->addComponent<Slot>(definition.slot);
    // The cast assigns only the settings part of the component, so whatever else it holds stays as
    // it was made.
    static_cast<SlotCreditsConfig&>(machine->addComponent<SlotCredits>()) = definition.credits;
    machine->addComponent<CreditCountUp>();
    static_cast<SlotWinsConfig&>(machine->addComponent<SlotWins>()) = definition.wins;
    static_cast<SlotLinesConfig&>(machine->addComponent<SlotLines>()) = definition.lines;
    machine->addComponent<MachineDebugLog>();
  });
  return *machine;
}

}  // namespace slots
