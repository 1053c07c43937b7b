#include "game/screens/SplashScreen.h"

#include "game/settings/PlayerSettings.h"
#include "game/screens/SceneNames.h"
#include "platform/Stage.h"

namespace velmora {

void SplashScreen::setAlpha(float v) {
  if (LumoSplash) LumoSplash->alpha = v;
}

void SplashScreen::awake() {
  setAlpha(0.0f);
  FadeInLumo();
  PlayerSettings::Load();
}

void SplashScreen::start() { setAlpha(0.0f); }

void SplashScreen::FadeInLumo() {
  stage().tweens().value("LumoFadeIn", 0.0f, 1.0f, kFadeSeconds, platform::Ease::OutQuad,
                         [this](float v) { setAlpha(v); }, [this] { Wait(); }, &gameObject());
}

void SplashScreen::Wait() {
  stage().tweens().value("LumoWait", 0.0f, 1.0f, kWaitSeconds, platform::Ease::OutQuad, nullptr,
                         [this] { FadeOutLumo(); }, &gameObject());
}

void SplashScreen::FadeOutLumo() {
  stage().tweens().value("LumoFadeOut", 1.0f, 0.0f, kFadeSeconds, platform::Ease::OutQuad,
                         [this](float v) { setAlpha(v); },
                         [] { stage().loadScene(std::string(kTitleScene)); }, &gameObject());
}

}  // namespace velmora
