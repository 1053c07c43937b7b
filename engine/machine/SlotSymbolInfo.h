#pragma once
#include <string>
#include <vector>

#include "engine/machine/SlotEnums.h"

namespace platform {
class GameObject;
}

namespace slots {

// Per-symbol properties, by symbol index.
struct SlotSymbolInfo {
  std::vector<platform::GameObject*> linkedSymbol;  // carried with the configuration, never read
  bool active = true;           // false: never drawn at random
  int link = 0;                 // the next symbol up the link chain (Bottom towards Top)
  std::string linkName;         // the link group, reported with linked-symbol landings
  bool linked = false;
  LinkPosition linkPosition = LinkPosition::Top;
  bool isWild = false;
  int clampPerReel = 0;         // 0: no limit on one reel
  int clampTotal = 0;           // 0: no limit on all reels (only applied with clampPerReel >= 1)
  int symbolIndex = 0;          // carried, never read
  bool perReelFrequency = false;  // weight from reelFrequencies instead of symbolFrequencies
};

}  // namespace slots
