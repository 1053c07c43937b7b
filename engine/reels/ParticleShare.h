#pragma once
// Shares effect emitters among several positions: every frame the next (position, emitter) pair
// takes its turn, the emitter moves onto the position and emits a few particles. Listing one
// emitter for several positions makes it hop from position to position, frame by frame.
#include <vector>

#include "platform/Component.h"

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

namespace slots {

class ParticleShare : public platform::Component {
 public:
  int emitAmount = 1;  // particles emitted per frame
  std::vector<platform::Transform*> emitTransforms;
  std::vector<platform::GameObject*> emitters;  // one per position; the same one may repeat
  int emitIndex = 0;  // next pair to use

  void update(float dt) override;
  // Removes every live particle of the emitters.
  void onDisable() override;

 private:
  bool reportedMissingEmitter_ = false;
};

}  // namespace slots
