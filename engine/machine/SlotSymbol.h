#pragma once
#include "engine/machine/SlotEnums.h"
#include "platform/Component.h"

namespace slots {

// Marks a symbol object. Only symbolIndex is used: written when the object is made from its
// template, read to map the object back to its symbol; the other fields are carried.
class SlotSymbol : public platform::Component {
 public:
  bool linked = false;
  LinkPosition linkPosition = LinkPosition::Top;
  bool isWild = false;
  int clampPerReel = 0;
  int clampTotal = 0;
  int symbolIndex = 0;
  bool perReelFrequency = false;
  int reelIndex = 0;
};

}  // namespace slots
