#pragma once
// The game screen's machine: a machine file (the assets' machines/tamberlyn.json unless the run
// names another), read and checked once per run and per file against the game's templates,
// which live as long as the run so every machine built from the definition can copy them.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/machinefile/MachineFile.h"
#include "engine/machinefile/TemplateCatalogue.h"

namespace velmora {

class GameMachine {
 public:
  static constexpr std::string_view kFile = "machines/tamberlyn.json";
  // The machine's scene object: its name prefixes the stored credit keys, which the title
  // screen shares ("Tamberlyn_credits").
  static constexpr std::string_view kName = "Tamberlyn";

  static const GameMachine& load(const std::filesystem::path& file);
  static std::filesystem::path defaultFile(const std::filesystem::path& assetsDir);

  // nullptr when the file cannot be played; errors() then says why, as slotsim check would.
  const slots::MachineDefinition* definition() const;
  const std::vector<std::string>& errors() const { return errors_; }

  explicit GameMachine(const std::filesystem::path& file);
  GameMachine(const GameMachine&) = delete;
  GameMachine& operator=(const GameMachine&) = delete;

 private:
  slots::TemplateCatalogue catalogue_;
  std::optional<slots::MachineDefinition> machine_;
  std::vector<std::string> errors_;
};

}  // namespace velmora
