#pragma once
// Plays the particle systems of its object (and their children) before its first frame: effect
// templates that burst as soon as they are copied.
#include "platform/Component.h"

namespace velmora {

class PlayOnStart : public platform::Component {
 public:
  void start() override;
};

}  // namespace velmora
