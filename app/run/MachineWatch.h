#pragma once
// Lets a part of the run harness listen to the machines of whatever scene shows: it is told each
// machine of the current scene now and of every scene loaded later, before that scene's first
// frame, so that it hears the machine from its first spin. Connections it makes to a machine may
// outlive it (they then undo nothing).
#include <functional>

#include "platform/Event.h"

namespace platform {
class Stage;
}

namespace slots {
class Slot;
}

namespace velmora {

class MachineWatch {
 public:
  MachineWatch(platform::Stage& stage, std::function<void(slots::Slot&)> onMachine);

 private:
  void attachAll(platform::Stage& stage);

  std::function<void(slots::Slot&)> onMachine_;
  platform::ScopedConnection sceneLoaded_;
};

}  // namespace velmora
