#pragma once
// A real machine on a headless stage for the tests of the win components: built from a
// definition with placeholder templates, shown grids through supplied-result spins.
#include <string>
#include <vector>

#include "SpinRig.h"
#include "engine/machinefile/MachineBuilder.h"
#include "engine/machinefile/MachineFile.h"
#include "engine/machine/Slot.h"
#include "engine/credits/SlotCredits.h"
#include "engine/display/SlotLines.h"
#include "engine/display/SlotWins.h"
#include "engine/reels/SlotReel.h"
#include "platform/GameObject.h"
#include "platform/Stage.h"
#include "platform/services/Log.h"

namespace slots::testing {

// Binary-exact, so that accumulated display times compare exactly.
inline constexpr float kFrame = 1.0f / 64.0f;

// The plain machine of the controller tests: symbols "s0" .. "s<count-1>", no sets or lines.
inline MachineDefinition plainMachine(TemplateCatalogue& catalogue, int reels, int symbols) {
  return rig::simpleMachine(catalogue, reels, symbols);
}

// A payline along one visible row (0 = top) of every reel.
inline Payline rowLine(const MachineDefinition& m, int visibleRow) {
  return Payline{std::vector<int>(static_cast<std::size_t>(m.slot.numberOfReels), m.slot.reelIndent + visibleRow)};
}

// The error lines among what the log took down.
inline std::vector<std::string> errorsIn(const platform::log::Capture& log) {
  std::vector<std::string> errors;
  for (const auto& line : log.lines()) {
    if (line.error) errors.push_back(line.text);
  }
  return errors;
}

class MachineOnStage {
 public:
  explicit MachineOnStage(const MachineDefinition& definition)
      : scene(stage.openEmptyScene("Test")), object(buildMachine(scene, definition)) {
    slot = object.getComponent<Slot>();
    wins = object.getComponent<SlotWins>();
    lines = object.getComponent<SlotLines>();
    credits = object.getComponent<SlotCredits>();
    stage.frame(kFrame);  // the machine's first frame: every component has started
  }

  // Shows the grid ([reel][visible row]) through a free supplied-result spin and steps frames
  // until the spin has been evaluated; false if it never was.
  bool show(const Slot::Result& grid) {
    int evaluations = 0;
    auto done = platform::connect(slot->signals().OnAllWinsComputed, [&](const SpinOutcome&, std::int64_t) { ++evaluations; });
    slot->spinWithResult(grid, true);
    for (int frame = 0; frame < 64 * 60 && evaluations == 0; ++frame) stage.frame(kFrame);
    return evaluations == 1;
  }

  // The wins of the last spin shown, in the order found (none before the first).
  const std::vector<SpinWin>& results() const {
    static const std::vector<SpinWin> none;
    return slot->shownOutcome() ? slot->shownOutcome()->wins : none;
  }

  // The object standing in a visible cell.
  platform::GameObject* cell(int reel, int visibleRow) const {
    return slot->reels().at(reel)->symbols.at(static_cast<std::size_t>(slot->definition().reelIndent + visibleRow));
  }
  // The objects standing in a win's cells.
  std::vector<platform::GameObject*> objectsOf(const SpinWin& win) const {
    std::vector<platform::GameObject*> out;
    for (const Cell& c : win.cells) out.push_back(wins->objectAt(c));
    return out;
  }

  platform::Stage stage;
  platform::Scene& scene;
  platform::GameObject& object;
  Slot* slot = nullptr;
  SlotWins* wins = nullptr;
  SlotLines* lines = nullptr;
  SlotCredits* credits = nullptr;
};

}  // namespace slots::testing
