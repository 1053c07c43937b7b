#pragma once
// The settings window: music and sound switches that take effect at once, a save button that
// stores them (nothing else does) and closes the window, and a link to the publisher's other games.
#include <string>

#include "platform/AudioSource.h"
#include "platform/Component.h"
#include "platform/ModalBlocker.h"
#include "platform/Button.h"
#include "platform/TextLabel.h"
#include "platform/Toggle.h"

namespace velmora {

class OptionsWindow : public platform::Component {
 public:
  static constexpr float kFadeSeconds = 1.0f;

  platform::Toggle* Music = nullptr;
  platform::Toggle* SoundEffects = nullptr;
  // The reality check's button, its caption the choice in effect ("Off", "30 min", "60 min").
  platform::Button* RealityCheckButton = nullptr;
  platform::TextLabel* RealityCheckValue = nullptr;
  platform::AudioClipRef ButtonSound;
  platform::AudioSource* SoundPlayer = nullptr;
  platform::ModalBlocker* Veil = nullptr;  // let go when the window closes
  // While true the window ignores its controls: while it fades in, while the switches are set
  // from the settings, and while it fades out. The switches then take no taps and keep showing
  // the settings in effect.
  bool SettingUp = true;
  // The store search for the publisher's games (a build setting).
  std::string StoreLink;

  void SELECT_Music();
  void SELECT_Sound();
  // Off, then every 30 minutes, every 60, and off again.
  void CLICK_RealityCheck();
  static std::string realityCheckText(int minutes);
  void CLICK_Save();
  void CLICK_MoreGames();

  void start() override;

 private:
  void fadeIn();
  void click();
  // Shows the settings in effect on the switches, and lets them take taps only when ready.
  void showSettings();
};

}  // namespace velmora
