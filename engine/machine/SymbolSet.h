#pragma once
#include <vector>

#include "engine/machine/SlotEnums.h"

namespace slots {

// One paying symbol set.
struct SymbolSet {
  SetsType typeofSet = SetsType::normal;
  std::vector<int> symbols;   // symbol indices in the set
  bool allowWilds = true;     // wilds count as members on a payline
};

}  // namespace slots
