/*
 * Turns a machine file and a rules name into the settings for a run. The file is loaded before the
 * rules are looked up, so when both are bad the file's errors are the ones reported, with status
 * 2.
 */
#include "tools/MachineRun.h"

#include "engine/machinefile/MachineFile.h"
#include "engine/machinefile/TemplateCatalogue.h"

namespace slotsim {

std::variant<MachineRun, int> prepareMachineRun(const std::string& machine, const std::string& rules,
                                                std::ostream& err) {
  slots::TemplateCatalogue catalogue(slots::TemplateCatalogue::Mode::Placeholders);
  const slots::MachineLoadResult loaded = slots::loadMachineFile(machine, catalogue);
  if (!loaded) {
    for (const auto& e : loaded.errors) err << e << '\n';
    return 2;
  }
  const auto named = slots::rulesFromName(rules);
  if (!named) {
    err << "unknown rules \"" << rules << "\": expected \"reference\" or \"game\"\n";
    return 1;
  }
  // The features start empty and are filled in only under the game's rules.
  MachineRun run{loaded.machine->name, loaded.machine->slot, *named, {}};
  if (run.rules == slots::SimulationRules::game) run.features = loaded.machine->features;
  // Gives bet index 0, the default in ExactOptions, an entry to refer to.
  if (run.config.betsPerLine.empty()) run.config.betsPerLine.push_back({1, true});
  return run;
}

}  // namespace slotsim
