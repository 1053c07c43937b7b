#pragma once
// The machine's progress in the engine log while its definition has debugMode set: one line for
// each of its signals as it is raised ("OnSpinBegin Callback", "OnSlotStateChangeTo spinning",
// every win as "win line 0 :: set: Ball (0) paid: 50 matches: 3"); a linked symbol standing whole
// is written in every build. A component on the machine's object; it listens to that machine
// only, while enabled.
#include <string>
#include <vector>

#include "engine/outcome/SpinOutcome.h"
#include "platform/Component.h"
#include "platform/Event.h"

namespace slots {

class Slot;

class MachineDebugLog : public platform::Component {
 public:
  void onEnable() override;
  void onDisable() override;

  // "win line 0 :: set: Ball (0) paid: 50 matches: 3"
  static std::string winLineText(const SpinWin& win);

 private:
  void write(const std::string& text) const;

  Slot* slot_ = nullptr;
  std::vector<platform::ScopedConnection> connections_;
};

}  // namespace slots
