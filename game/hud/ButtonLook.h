#pragma once
// The look and pressability of a machine control (the bet and spin buttons) in each machine
// state, written once: between spins (ready, showing wins) its enabled face, pressable when
// usable; while the reels spin its spinning face, pressable as pressableWhileSpinning says (none:
// as it was); while they snap its disabled face, not pressable. A machine in no state (dirty)
// leaves the control as it is, and a state the scene gave no sprite keeps the image as it is.
#include <optional>

#include "engine/machine/SlotEnums.h"
#include "platform/Sprite.h"

namespace platform {
class Button;
class Image;
}  // namespace platform

namespace velmora {

struct ControlFaces {
  const platform::SpriteRef& enabled;
  const platform::SpriteRef& spinning;
  const platform::SpriteRef& disabled;
};

void showMachineState(slots::SlotState state, platform::Image* image, platform::Button& button,
                      const ControlFaces& faces, bool usable, std::optional<bool> pressableWhileSpinning);

}  // namespace velmora
