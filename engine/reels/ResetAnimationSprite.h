#pragma once
// Remembers the sprite its object showed first and puts it back when the object is hidden, so a
// sprite animation starts again from its first image the next time the object is shown.
#include "platform/Component.h"
#include "platform/Sprite.h"

namespace slots {

class ResetAnimationSprite : public platform::Component {
 public:
  platform::SpriteRef original;

  void start() override;
  void onDisable() override;
};

}  // namespace slots
