#pragma once
// The publisher's logo fading in, standing and fading out, then the title. A first launch shows
// it for 3 s, a returning player (the store already holds the tickets the title keeps) for 2 s,
// and a tap goes to the title at once: the title needs nothing the splash is still doing.
#include "platform/CanvasGroup.h"
#include "platform/Component.h"
#include "platform/services/PreferenceStore.h"

namespace velmora {

class SplashScreen : public platform::Component {
 public:
  struct Timing {
    float fadeSeconds;
    float waitSeconds;
    constexpr float totalSeconds() const { return 2.0f * fadeSeconds + waitSeconds; }
  };
  static constexpr Timing kFirstLaunch{0.75f, 1.5f};
  static constexpr Timing kReturning{0.5f, 1.0f};
  static Timing timingFor(const platform::PreferenceStore& prefs);

  platform::CanvasGroup* LumoSplash = nullptr;

  void FadeInLumo();
  void Wait();
  void FadeOutLumo();
  void CLICK_Skip();

  void awake() override;
  void start() override;

 private:
  void setAlpha(float v);
  void showTitle();

  Timing timing_ = kFirstLaunch;
};

}  // namespace velmora
