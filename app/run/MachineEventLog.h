#pragma once
// Writes every signal of the machines shown as one JSON line while it exists:
//   {"t": 12.5, "event": "OnSpinDone", "args": [40, 25]}
// with wins, scatter hits and spin totals as objects with their field names, states by name and
// scene objects by name. It listens to the machines of each scene the stage loads.
#include <functional>
#include <ostream>
#include <vector>

#include "app/run/MachineWatch.h"
#include "platform/Event.h"

namespace platform {
class Stage;
}

namespace slots {
class Slot;
}

namespace velmora {

class MachineEventLog {
 public:
  // now gives the "t" of each line (the stage's frame time).
  MachineEventLog(platform::Stage& stage, std::ostream& out, std::function<double()> now);
  MachineEventLog(const MachineEventLog&) = delete;
  MachineEventLog& operator=(const MachineEventLog&) = delete;

 private:
  void attach(slots::Slot& slot);
  template <class Signal, class ToJson>
  void listen(Signal& signal, const char* name, ToJson toJson);

  std::ostream& out_;
  std::function<double()> now_;
  std::vector<platform::ScopedConnection> connections_;
  MachineWatch watch_;
};

}  // namespace velmora
