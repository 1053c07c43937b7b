#include "app/scenes/GameMachine.h"

#include <map>
#include <memory>

#include "game/GameCatalogue.h"
#include "platform/services/Log.h"

namespace velmora {

GameMachine::GameMachine(const std::filesystem::path& file) {
  addGameTemplates(catalogue_);
  result_ = slots::loadMachineFile(file, catalogue_);
  if (result_ && result_.machine->name != kName) {
    result_.status = slots::MachineLoadResult::Status::Invalid;
    result_.errors.push_back(file.string() + ": the game's machine must be named \"" + std::string(kName) +
                             "\" (its stored credits are shared with the title screen), not \"" +
                             result_.machine->name + "\"");
  }
  for (const std::string& error : result_.errors) platform::log::error(error);
}

const slots::MachineDefinition* GameMachine::definition() const {
  return result_ ? &*result_.machine : nullptr;
}

const GameMachine& GameMachine::load(const std::filesystem::path& assetsDir) {
  static std::map<std::filesystem::path, std::unique_ptr<GameMachine>> loaded;
  const std::filesystem::path file = assetsDir / kFile;
  auto& entry = loaded[file];
  if (!entry) entry = std::make_unique<GameMachine>(file);
  return *entry;
}

}  // namespace velmora
