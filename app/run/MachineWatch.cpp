/*
 * Calls one callback for each machine in the stage's current scene, then for those of each scene
 * loaded later.
 */
#include "app/run/MachineWatch.h"

#include "engine/machine/Slot.h"
#include "platform/Scene.h"
#include "platform/Stage.h"

namespace velmora {

MachineWatch::MachineWatch(platform::Stage& stage, std::function<void(slots::Slot&)> onMachine)
    : onMachine_(std::move(onMachine)),
      sceneLoaded_(platform::connect(stage.sceneLoaded, [this, &stage](const std::string&) { attachAll(stage); })) {
  // The callback may run before this constructor returns, so whatever it uses must already exist.
  attachAll(stage);
}

void MachineWatch::attachAll(platform::Stage& stage) {
  if (!stage.hasScene()) return;
  for (slots::Slot* slot : stage.scene().findComponents<slots::Slot>(true)) onMachine_(*slot);
}

}  // namespace velmora
