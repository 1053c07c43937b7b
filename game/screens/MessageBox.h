#pragma once
// A modal box with a title, a message and up to two buttons. It spins into view, reports the
// button pressed through its callback and spins away, destroying itself at the end.
#include <functional>
#include <string>

#include "game/screens/MessageBoxTexts.h"
#include "platform/AudioSource.h"
#include "platform/CanvasGroup.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/ModalBlocker.h"
#include "platform/Prefab.h"
#include "platform/TextLabel.h"

namespace velmora {

class MessageBox : public platform::Component {
 public:
  // Answers handed to the callback.
  static constexpr int kOK = 1;
  static constexpr int kCancel = 0;
  static constexpr float kAnimationSeconds = 0.5f;

  platform::TextLabel* Title = nullptr;
  platform::TextLabel* Message = nullptr;
  platform::GameObject* OKButton = nullptr;      // a button with a text label among its children
  platform::GameObject* CancelButton = nullptr;
  platform::GameObject* Window = nullptr;        // the panel that scales and turns
  platform::ModalBlocker* Veil = nullptr;        // let go when the box answers
  platform::AudioClipRef ButtonSound;
  platform::AudioSource* SoundPlayer = nullptr;
  std::function<void(int)> Finished;

  // Copies the template under holder at its origin and opens the copy's box at once, as every
  // caller of a box does.
  static MessageBox& Show(const platform::Prefab& prefab, platform::GameObject& holder,
                          const MessageBoxTexts& texts, std::function<void(int)> finished);

  // An empty OK or cancel text hides that button.
  void Open(const std::string& title, const std::string& message, std::function<void(int)> finished,
            const std::string& OKText, const std::string& CancelText);
  void CLICK_OK();
  void CLICK_Cancel();
  // Closes the box and reports RetVal, once: the box answers a single time even if another
  // button is pressed while it spins away.
  void End(int RetVal);

  bool answered() const { return answered_; }

  void awake() override;

 private:
  void animate(float from, float to, std::function<void()> done);
  void showButton(platform::GameObject* button, const std::string& text);
  bool answered_ = false;
};

}  // namespace velmora
