#pragma once
// Checks a loaded machine for configurations that the engine would misbehave on: reels that can
// never draw a symbol, symbols without templates, broken link chains, pay tables too short for
// the lines or for the scatters that can show, paylines off the reels, no usable bet. Each
// problem is one message that begins with the JSON path of the field at fault.
#include <string>
#include <vector>

#include "engine/MachineFile.h"

namespace slots {

std::vector<std::string> validateMachine(const MachineDefinition& machine);

}  // namespace slots
