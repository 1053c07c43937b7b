#include "engine/machinefile/MachineBuilder.h"

#include "engine/machine/Slot.h"
#include "engine/credits/SlotCredits.h"
#include "engine/outcome/SlotCompute.h"
#include "engine/display/SlotLines.h"
#include "engine/display/SlotWins.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"

namespace slots {

platform::GameObject& buildMachine(platform::Scene& scene, const MachineDefinition& definition,
                                   platform::GameObject* parent) {
  platform::GameObject* machine = nullptr;
  scene.build([&](platform::Scene& s) {
    machine = &s.createObject(definition.name, parent);
    static_cast<SlotConfig&>(machine->addComponent<Slot>()) = definition.slot;
    static_cast<SlotCreditsConfig&>(machine->addComponent<SlotCredits>()) = definition.credits;
    static_cast<SlotWinsConfig&>(machine->addComponent<SlotWins>()) = definition.wins;
    machine->addComponent<SlotCompute>();
    static_cast<SlotLinesConfig&>(machine->addComponent<SlotLines>()) = definition.lines;
  });
  return *machine;
}

}  // namespace slots
