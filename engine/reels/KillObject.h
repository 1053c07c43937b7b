#pragma once
// Removes a short-lived effect object KillTime seconds after its first frame.
#include "platform/Component.h"

namespace slots {

class KillObject : public platform::Component {
 public:
  float KillTime = 4.0f;

  void start() override;
};

}  // namespace slots
