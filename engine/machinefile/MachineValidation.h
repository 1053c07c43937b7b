#pragma once
// Checks a loaded machine for configurations that the engine would misbehave on: reels that can
// never draw a symbol, symbols without templates, broken link chains, pay tables too short for
// the lines or for the scatters that can show, paylines off the reels, no usable bet. Each
// problem is one message that begins with the JSON path of the field at fault.
#include <climits>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/machinefile/MachineFile.h"

namespace slots {

// The most a reel's weights may add up to: a draw asks for a number in 1 .. total + 1, an int.
// The reels, the simulators and the calculation rely on it.
constexpr long long maxReelWeight = INT_MAX - 1;

std::vector<std::string> validateMachine(const MachineDefinition& machine);

// A machine file read and checked as slotsim check does: what the loader found wrong, then what
// the validator finds in what could be read, each naming the file. The machine may be played
// only when problems is empty (loaded.machine is then set).
struct MachineFileCheck {
  MachineLoadResult loaded;
  std::vector<std::string> problems;
  bool unreadable() const { return loaded.status == MachineLoadResult::Status::Unreadable; }
};
MachineFileCheck checkMachineFile(const std::filesystem::path& file, TemplateCatalogue& catalogue);

}  // namespace slots
