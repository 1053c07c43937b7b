/*
 * Reads a machine file once per path and keeps the outcome for the run: a definition to build
 * from, or the reasons it was refused. The constructor fills the template catalogue before the
 * check that needs it, then adds the game's own rule on the machine's name.
 */
#include "app/scenes/GameMachine.h"

#include <map>
#include <memory>

#include "engine/machinefile/MachineValidation.h"
#include "game/settings/GameCatalogue.h"
#include "platform/services/Log.h"

namespace velmora {

GameMachine::GameMachine(const std::filesystem::path& file) {
  addGameTemplates(catalogue_);
  // The check slotsim check makes: a file the designers' tool rejects is never played.
  slots::MachineFileCheck check = slots::checkMachineFile(file, catalogue_);
  errors_ = std::move(check.problems);
  // The name is compared only after a clean check, because this line dereferences
  // check.loaded.machine.
  if (errors_.empty() && check.loaded.machine->name != kName) {
    errors_.push_back(file.string() + ": the game's machine must be named \"" + std::string(kName) +
                      "\" (its stored credits are shared with the title screen), not \"" +
                      check.loaded.machine->name + "\"");
  }
  if (errors_.empty()) machine_ = std::move(check.loaded.machine);
  for (const std::string& error : errors_) platform::log::error(error);
}

const slots::MachineDefinition* GameMachine::definition() const { return machine_ ? &*machine_ : nullptr; }

std::filesystem::path GameMachine::defaultFile(const std::filesystem::path& assetsDir) { return assetsDir / kFile; }

const GameMachine& GameMachine::load(const std::filesystem::path& file) {
  static std::map<std::filesystem::path, std::unique_ptr<GameMachine>> loaded;
  auto& entry = loaded[file];
  // A new path starts as a null entry. A refused file is cached with its errors too, so correcting
  // it takes effect only in the next run.
  if (!entry) entry = std::make_unique<GameMachine>(file);
  return *entry;
}

}  // namespace velmora
