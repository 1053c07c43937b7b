#pragma once
// Shows a toggle's state: the image on the toggle's object takes the on or the off sprite.
#include "platform/Component.h"
#include "platform/Sprite.h"

namespace velmora {

class ToggleLook : public platform::Component {
 public:
  platform::SpriteRef on;
  platform::SpriteRef off;

  void update(float dt) override;
};

}  // namespace velmora
