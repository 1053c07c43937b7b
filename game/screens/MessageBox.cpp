#include "game/screens/MessageBox.h"

#include <stdexcept>
#include <utility>

#include "platform/Button.h"
#include "platform/Scene.h"
#include "platform/Stage.h"

namespace velmora {

MessageBox& MessageBox::Show(const platform::Prefab& prefab, platform::GameObject& holder,
                             const MessageBoxTexts& texts, std::function<void(int)> finished) {
  platform::GameObject& copy = holder.scene().instantiate(prefab, &holder);
  copy.transform().localPosition = glm::vec3(0.0f);
  MessageBox* box = copy.getComponent<MessageBox>();
  if (!box) throw std::logic_error("template " + prefab.name + " makes no message box");
  box->Open(texts.title, texts.message, std::move(finished), texts.okText, texts.cancelText);
  return *box;
}

void MessageBox::awake() { SoundPlayer = gameObject().getComponent<platform::AudioSource>(); }

void MessageBox::showButton(platform::GameObject* button, const std::string& text) {
  if (!button) return;
  if (text.empty()) {
    button->setActive(false);
    return;
  }
  for (std::size_t i = 0; i < button->childCount(); ++i) {
    if (auto* label = button->child(i).getComponentInChildren<platform::TextLabel>(true)) {
      label->text = text;
      return;
    }
  }
}

void MessageBox::Open(const std::string& title, const std::string& message,
                      std::function<void(int)> finished, const std::string& OKText,
                      const std::string& CancelText) {
  if (Message) Message->text = message;
  if (Title) Title->text = title;
  Finished = std::move(finished);
  showButton(OKButton, OKText);
  showButton(CancelButton, CancelText);
  animate(0.0f, 1.0f, [this] {
    if (Window) Window->transform().localEulerAngles = glm::vec3(0.0f);
  });
}

// The box's own object scopes the key, so a box never cuts short the big-win window's opening
// (which uses the same key) nor another box that is still closing.
void MessageBox::animate(float from, float to, std::function<void()> done) {
  platform::ValueTweenDef def;
  def.key = "BWinFadeIn";
  def.keyScope = &gameObject();
  def.from = from;
  def.to = to;
  def.seconds = kAnimationSeconds;
  def.ease = platform::Ease::Linear;
  def.onStep = [this](float v) {
    if (auto* group = gameObject().getComponent<platform::CanvasGroup>()) group->alpha = v;
    if (Window) {
      Window->transform().localEulerAngles = glm::vec3(0.0f, 0.0f, v * 360.0f);
      Window->transform().localScale = glm::vec3(v);
    }
  };
  def.onComplete = std::move(done);
  def.owner = &gameObject();
  stage().tweens().begin(std::move(def));
}

void MessageBox::CLICK_OK() {
  if (answered_) return;
  if (SoundPlayer && ButtonSound) SoundPlayer->playOneShot(ButtonSound, 1.0f);
  End(kOK);
}

void MessageBox::CLICK_Cancel() {
  if (answered_) return;
  if (SoundPlayer && ButtonSound) SoundPlayer->playOneShot(ButtonSound, 1.0f);
  End(kCancel);
}

void MessageBox::End(int RetVal) {
  if (answered_) return;
  answered_ = true;
  // A closing box takes no more presses, so a tap meant for a box opened in the callback, or
  // for the screen, reaches it.
  for (platform::GameObject* b : {OKButton, CancelButton}) {
    if (auto* button = b ? b->getComponent<platform::Button>() : nullptr) button->interactable = false;
  }
  if (Veil) Veil->setEnabled(false);
  animate(1.0f, 0.0f, [this] { scene().destroy(gameObject()); });
  // The caller hears the answer now, not when the box has gone: it may open the next box or
  // carry on while this one fades away.
  if (auto finished = std::exchange(Finished, nullptr)) finished(RetVal);
}

}  // namespace velmora
