#pragma once
// Keeps a bet button's look and interactivity in step with the machine: pressable with the
// normal image while ready or showing wins, disabled while the reels spin or snap (the bet
// cannot change mid-spin). Presses are wired in the scene.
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

class BetButton : public platform::Component {
 public:
  platform::SpriteRef enabledSprite;
  platform::SpriteRef disabledSprite;
  slots::Slot* slot = nullptr;
  platform::Button* button = nullptr;  // on this object
  std::string machineName = "Sunport";

  void start() override;
  void update(float dt) override;

 protected:
  // Names the component in its error lines.
  virtual const char* kind() const { return "BetButton"; }

 private:
  platform::Image* image_ = nullptr;  // on this object: shows the state's sprite
};

}  // namespace velmora
