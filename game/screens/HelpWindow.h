#pragma once
// The game screen's two-page help panel. The pages are set up only before its first frame, so
// a window closed on page 2 opens on page 2 again.
#include "platform/AudioSource.h"
#include "platform/Component.h"
#include "platform/GameObject.h"

namespace velmora {

class HelpWindow : public platform::Component {
 public:
  platform::GameObject* Page1 = nullptr;
  platform::GameObject* Page2 = nullptr;
  platform::AudioClipRef SOUND_Click;
  platform::AudioSource* Audio = nullptr;

  void CLICK_Page1();
  void CLICK_Page2();
  void CLICK_Close();

  void onEnable() override;
  void start() override;

 private:
  void click();
  void showPage(bool first);
};

}  // namespace velmora
