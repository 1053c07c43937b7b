#pragma once
// Keeps the spin button's look and interactivity in step with the machine: the normal image
// (pressable when a spin is affordable) while ready or showing wins, the stop image while the
// reels spin (the press then stops them), the disabled image while they snap. Presses are
// wired in the scene.
#include <string>

#include "platform/Component.h"
#include "platform/Sprite.h"

namespace platform {
class Button;
class Image;
}  // namespace platform

namespace slots {
class Slot;
}

namespace velmora {

class SpinButton : public platform::Component {
 public:
  platform::SpriteRef enabledSprite;
  platform::SpriteRef disabledSprite;
  platform::SpriteRef stopSprite;
  slots::Slot* slot = nullptr;
  platform::Button* button = nullptr;  // on this object
  std::string machineName = "Sunport";

  void start() override;
  void update(float dt) override;

 private:
  platform::Image* image_ = nullptr;  // on this object: shows the state's sprite
};

}  // namespace velmora
