#pragma once
// The maximum-bet button follows the machine exactly as the bet buttons do (BetButton); its own
// type lets a scene tell the two apart.
#include "game/hud/BetButton.h"

namespace velmora {

class MaxBetButton : public BetButton {
 protected:
  const char* kind() const override { return "MaxBetButton"; }
};

}  // namespace velmora
