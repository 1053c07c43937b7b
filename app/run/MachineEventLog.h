#pragma once
// Writes every event of the machine hub as one JSON line while it exists:
//   {"t": 12.5, "event": "OnSpinDone", "args": [40, 25]}
// with win records, scatter hits and spin totals as objects with their field names, states by
// name and scene objects by name.
#include <functional>
#include <ostream>
#include <vector>

#include "platform/Event.h"

namespace velmora {

class MachineEventLog {
 public:
  // now gives the "t" of each line (the stage's frame time).
  MachineEventLog(std::ostream& out, std::function<double()> now);
  MachineEventLog(const MachineEventLog&) = delete;
  MachineEventLog& operator=(const MachineEventLog&) = delete;

 private:
  template <class... A>
  void listen(platform::Event<A...>& event, const char* name);

  std::ostream& out_;
  std::function<double()> now_;
  std::vector<platform::ScopedConnection> connections_;
};

}  // namespace velmora
