#pragma once
// The publisher's logo fading in, standing and fading out (9 s, not skippable), then the title.
#include "platform/CanvasGroup.h"
#include "platform/Component.h"

namespace velmora {

class SplashScreen : public platform::Component {
 public:
  static constexpr float kFadeSeconds = 1.0f;
  static constexpr float kWaitSeconds = 7.0f;

  platform::CanvasGroup* LumoSplash = nullptr;

  void FadeInLumo();
  void Wait();
  void FadeOutLumo();

  void awake() override;
  void start() override;

 private:
  void setAlpha(float v);
};

}  // namespace velmora
