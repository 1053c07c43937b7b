#pragma once
#include <string>

#include "engine/machine/SlotEnums.h"

namespace platform {
class GameObject;
}

namespace slots {

// One scatter hit, filled by a reel as it stops.
struct SlotScatterHitData {
  explicit SlotScatterHitData(int reelIndex) : reel(reelIndex) {}

  bool wasAnticipating = false;
  int reel;
  int hits = 0;
  SetsType setType = SetsType::normal;
  int setIndex = 0;
  std::string setName;
  platform::GameObject* symbol = nullptr;
};

}  // namespace slots
