#pragma once
// A machine file: the field values of the components on a machine's scene object, as JSON.
//
//   { "name": "...", "Slot": {...}, "SlotCredits": {...}, "SlotWins": {...}, "SlotLines": {...},
//     "FreeSpins": {"set": "...", "byCount": [...]},
//     "BonusGame": {"set": "...", "count": 3, "meanPayPerLineBet": 196.875},
//     "Jackpots": {"set": "...", "firstCount": 5, "restartValues": [...], "contributionPercent": [...]},
//     "Return": {"wholeGame": 95.56, "baseGame": ..., "freeSpins": ..., "bonusGame": ..., "jackpots": ...,
//                "hitFrequency": ..., "keptCells": {"symbol": "...", "afterShown": ..., "afterNotShown": ...}} }
//
// Every field may be left out and keeps its default. Enumerations are written by name, the
// reel ease by its curve name ("easeOutElastic"), templates by the name of a template in the
// catalogue (null: an empty entry), sounds by clip file name (or null), colours as [r, g, b, a].
// Scene references (reelCenter, linkedSymbol) cannot be named in a file; only null (or an empty
// list) is accepted for them. A file with any problem yields no machine at all.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/outcome/FeatureRules.h"
#include "engine/machine/SlotConfig.h"
#include "engine/credits/SlotCreditsConfig.h"
#include "engine/machinefile/ReturnFigures.h"
#include "engine/machinefile/TemplateCatalogue.h"
#include "engine/display/SlotLinesConfig.h"
#include "engine/display/SlotWinsConfig.h"

namespace slots {

struct MachineDefinition {
  std::string name;  // the machine's scene object name, which prefixes its stored keys
  SlotConfig slot;
  SlotCreditsConfig credits;
  SlotWinsConfig wins;
  SlotLinesConfig lines;
  // What the sets bring beyond their pays (none of it when the file names none).
  FeatureRules features;
  // The return to the player as the machine's par sheet states it, by its parts; a file without
  // them may still state it as one text ("94.88% to 94.97%", returnToPlayer; empty when it does
  // not say).
  std::optional<ReturnFigures> returnFigures;
  std::string returnToPlayer;
};

struct MachineLoadResult {
  enum class Status {
    Loaded,      // machine is set, errors empty
    Invalid,     // valid JSON with wrong content: every problem is in errors
    Unreadable,  // the file cannot be read or is not JSON: one error says why
  };
  Status status = Status::Unreadable;
  std::optional<MachineDefinition> machine;
  std::vector<std::string> errors;
  // Invalid only: what could be read, with defaults where a field could not. For reporting the
  // remaining problems of a broken file at once (slotsim check); never to be played.
  std::optional<MachineDefinition> partial;

  explicit operator bool() const { return status == Status::Loaded; }
};

// Templates are resolved through catalogue, which must outlive the loaded machine. A file that
// names no machine is named after the file ("tamberlyn.json": "tamberlyn").
MachineLoadResult loadMachineFile(const std::filesystem::path& file, TemplateCatalogue& catalogue);

// The same for text in memory; source names it in the messages. A text that names no machine
// leaves the name empty.
MachineLoadResult loadMachineFromString(std::string_view json, TemplateCatalogue& catalogue,
                                        std::string_view source = "machine");

}  // namespace slots
