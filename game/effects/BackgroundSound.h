#pragma once
// Keeps a background sound at half the sound-effects volume, so it follows the sound switch
// (not the music switch).
#include "platform/AudioSource.h"
#include "platform/Component.h"

namespace velmora {

class BackgroundSound : public platform::Component {
 public:
  platform::AudioSource* SoundPlayer = nullptr;

  void start() override;
  void update(float dt) override;
};

}  // namespace velmora
