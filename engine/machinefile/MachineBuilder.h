#pragma once
// Puts a machine into a scene: one object named after the machine, carrying Slot (made with the
// definition) and its siblings with the definition's field values. The components are added with
// the scene's hooks held back, in the order Slot, SlotCredits, CreditCountUp, SlotWins,
// SlotLines, MachineDebugLog, so that Slot's creation finds its siblings and the wallet finds the
// machine's bets already completed.
#include "engine/machinefile/MachineFile.h"

namespace platform {
class GameObject;
class Scene;
}  // namespace platform

namespace slots {

platform::GameObject& buildMachine(platform::Scene& scene, const MachineDefinition& definition,
                                   platform::GameObject* parent = nullptr);

}  // namespace slots
