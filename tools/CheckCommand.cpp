/*
 * Runs the loader and validation over each named machine file and turns what they find into lines
 * of text and an exit status. checkMachine handles one file; the callback set up by
 * addCheckCommand calls it for each file in turn, keeps the highest status and throws it only
 * after the last file has been reported.
 */
#include "tools/CheckCommand.h"

#include <algorithm>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "engine/machinefile/MachineFile.h"
#include "engine/machinefile/MachineValidation.h"

namespace slotsim {

CheckResult checkMachine(const std::filesystem::path& file, std::ostream& out) {
  // Any template name is acceptable here: the game's catalogue is not part of the file.
  slots::TemplateCatalogue catalogue(slots::TemplateCatalogue::Mode::Placeholders);
  const slots::MachineFileCheck check = slots::checkMachineFile(file, catalogue);
  const std::vector<std::string>& problems = check.problems;
  for (const auto& p : problems) out << p << '\n';
  // Tested before the count, so an unreadable file prints its problems without a summary line and
  // yields 2, not 1.
  if (check.unreadable()) return CheckUnreadable;
  if (!problems.empty()) {
    out << file.string() << ": " << problems.size() << (problems.size() == 1 ? " problem" : " problems") << '\n';
    return CheckProblems;
  }
  const slots::MachineDefinition& machine = *check.loaded.machine;
  const auto& s = machine.slot;
  // The player sees the rows between the hidden ones; the file's reelHeight counts those too.
  out << file.string() << ": machine \"" << machine.name << "\" is sound (" << s.numberOfReels << " reels of "
      << s.reelHeight - 2 * s.reelIndent << " visible rows, " << s.reelHeight << " with the hidden ones, "
      << s.symbolFrequencies.size() << " symbols, " << s.symbolSets.size() << " sets, " << s.lines.size()
      << " paylines)\n";
  return CheckSound;
}

void addCheckCommand(CLI::App& app) {
  // The callback runs during parsing, after this function has returned, so the list is shared with
  // the lambda to stay alive.
  auto files = std::make_shared<std::vector<std::string>>();
  CLI::App* check = app.add_subcommand("check", "Validate machine files and report every problem at once");
  check->add_option("MACHINE", *files, "Machine file(s) (JSON)")->required();
  check->footer("Exit status: 0 every file is sound, 1 problems found, 2 a file cannot be read or is not JSON.");
  check->callback([files] {
    // Taking the maximum relies on the statuses rising with severity: files giving 0, 2 and 1 end
    // in 2.
    int worst = CheckSound;
    for (const auto& f : *files) worst = std::max<int>(worst, checkMachine(f, std::cout));
    if (worst != CheckSound) throw CLI::RuntimeError(worst);
  });
}

}  // namespace slotsim
