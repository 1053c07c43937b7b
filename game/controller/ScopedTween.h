#pragma once
// The game screen's timed steps: linear keyed tweens whose keys are scoped to, and owned by, one
// scene object. Other windows animate under the same key names ("BWinFadeIn" is also the message
// box's), so sharing one key space would let them cut each other's sequences short; scoped, a
// key only replaces a running tween of the same object, and the tween goes with its object.
#include <functional>
#include <string>

#include "platform/Tweens.h"

namespace platform {
class GameObject;
}

namespace velmora {

platform::TweenId scopedTween(platform::GameObject& owner, std::string key, float from, float to,
                              float seconds, std::function<void(float)> onStep,
                              std::function<void()> onComplete);

}  // namespace velmora
