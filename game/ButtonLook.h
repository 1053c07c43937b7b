#pragma once
#include "platform/Image.h"
#include "platform/Sprite.h"

namespace velmora {

// Shows a button state's sprite; a state the scene gave no sprite keeps the image as it is.
inline void showSprite(platform::Image* image, const platform::SpriteRef& sprite) {
  if (image && sprite) image->sprite = sprite;
}

}  // namespace velmora
