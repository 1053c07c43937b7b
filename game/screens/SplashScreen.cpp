#include "game/screens/SplashScreen.h"

#include <string>

#include "game/screens/SceneNames.h"
#include "game/screens/TitleScreen.h"
#include "game/settings/PlayerSettings.h"
#include "platform/Stage.h"

namespace velmora {

// The title stores the tickets the first time it shows, so their key marks a player who has
// been here before.
SplashScreen::Timing SplashScreen::timingFor(const platform::PreferenceStore& prefs) {
  return prefs.hasKey(TitleScreen::kCreditsKey) ? kReturning : kFirstLaunch;
}

void SplashScreen::setAlpha(float v) {
  if (LumoSplash) LumoSplash->alpha = v;
}

void SplashScreen::awake() {
  timing_ = timingFor(*services().prefs);
  setAlpha(0.0f);
  FadeInLumo();
  PlayerSettings::Load();
}

void SplashScreen::start() { setAlpha(0.0f); }

void SplashScreen::FadeInLumo() {
  stage().tweens().value("LumoFadeIn", 0.0f, 1.0f, timing_.fadeSeconds, platform::Ease::OutQuad,
                         [this](float v) { setAlpha(v); }, [this] { Wait(); }, &gameObject());
}

void SplashScreen::Wait() {
  stage().tweens().value("LumoWait", 0.0f, 1.0f, timing_.waitSeconds, platform::Ease::OutQuad, nullptr,
                         [this] { FadeOutLumo(); }, &gameObject());
}

void SplashScreen::FadeOutLumo() {
  stage().tweens().value("LumoFadeOut", 1.0f, 0.0f, timing_.fadeSeconds, platform::Ease::OutQuad,
                         [this](float v) { setAlpha(v); }, [this] { showTitle(); }, &gameObject());
}

void SplashScreen::CLICK_Skip() { showTitle(); }

// A tap in the frame the fade ends asks for the same pending load again, which is harmless.
void SplashScreen::showTitle() { stage().loadScene(std::string(kTitleScene)); }

}  // namespace velmora
