#pragma once
// The game screen's machine: the machine file assets/machines/tamberlyn.json, read once per run
// and per assets folder against the game's templates, which live as long as the run so every
// machine built from the definition can copy them.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/MachineFile.h"
#include "engine/TemplateCatalogue.h"

namespace velmora {

class GameMachine {
 public:
  static constexpr std::string_view kFile = "machines/tamberlyn.json";
  // The machine's scene object: its name prefixes the stored credit keys, which the title
  // screen shares ("Tamberlyn_credits").
  static constexpr std::string_view kName = "Tamberlyn";

  static const GameMachine& load(const std::filesystem::path& assetsDir);

  // nullptr when the file could not be used; errors() then says why.
  const slots::MachineDefinition* definition() const;
  const std::vector<std::string>& errors() const { return result_.errors; }

  explicit GameMachine(const std::filesystem::path& file);
  GameMachine(const GameMachine&) = delete;
  GameMachine& operator=(const GameMachine&) = delete;

 private:
  slots::TemplateCatalogue catalogue_;
  slots::MachineLoadResult result_;
};

}  // namespace velmora
