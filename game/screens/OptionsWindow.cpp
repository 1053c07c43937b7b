/*
 * Runs the settings window from its fade in to its removal. SettingUp is the gate: it starts true,
 * fadeIn's completion clears it, and CLICK_Save sets it again for the fade out, after which the
 * window destroys itself. In between, the handlers write straight into the shared PlayerSettings,
 * and showSettings copies those values back to the controls.
 */
#include "game/screens/OptionsWindow.h"

#include <utility>

#include "game/settings/PlayerSettings.h"
#include "platform/CanvasGroup.h"
#include "platform/Scene.h"
#include "platform/Stage.h"

namespace velmora {
namespace {

// The window's own object scopes the fade keys: the title screen fades under the same keys, and
// its fade into the game must not be cut short by a window (nor the window's removal by it).
platform::ValueTweenDef fade(platform::GameObject& window, const char* key, float from, float to) {
  platform::ValueTweenDef def;
  def.key = key;
  def.keyScope = &window;
  def.from = from;
  def.to = to;
  def.seconds = OptionsWindow::kFadeSeconds;
  def.ease = platform::Ease::Linear;
  // The group is looked up at each step, so a window without one does not fade but still lives
  // through the same time.
  def.onStep = [&window](float v) {
    if (auto* group = window.getComponent<platform::CanvasGroup>()) group->alpha = v;
  };
  def.owner = &window;
  // The completion is left empty for the caller, since fading in unlocks the controls and fading
  // out removes the window.
  return def;
}

}  // namespace

void OptionsWindow::fadeIn() {
  platform::ValueTweenDef def = fade(gameObject(), "FadeScreenIn", 0.0f, 1.0f);
  def.onComplete = [this] {
    SettingUp = false;
    showSettings();
  };
  stage().tweens().begin(std::move(def));
}

void OptionsWindow::showSettings() {
  for (auto [toggle, value] : {std::pair{Music, PlayerSettings::Music}, std::pair{SoundEffects, PlayerSettings::Sound}}) {
    if (!toggle) continue;
    // Setting the switch without notice keeps this from coming back in through SELECT_Music or
    // SELECT_Sound, which call showSettings themselves while SettingUp is true.
    toggle->setIsOnWithoutNotify(value == 1);
    toggle->interactable = !SettingUp;
  }
  if (RealityCheckButton) RealityCheckButton->interactable = !SettingUp;
  if (RealityCheckValue) RealityCheckValue->text = realityCheckText(PlayerSettings::RealityCheck);
}

std::string OptionsWindow::realityCheckText(int minutes) {
  return minutes > 0 ? std::to_string(minutes) + " min" : "Off";
}

void OptionsWindow::CLICK_RealityCheck() {
  if (SettingUp) return;
  click();
  // Goes 0, 30, 60, 0; another stored value, such as 45, goes to 0.
  PlayerSettings::RealityCheck = PlayerSettings::RealityCheck == 0 ? 30 : PlayerSettings::RealityCheck == 30 ? 60 : 0;
  showSettings();
}

void OptionsWindow::start() {
  // SettingUp is still true here, so the controls show their values during the fade but stay
  // locked until fadeIn completes.
  showSettings();
  SoundPlayer = gameObject().getComponent<platform::AudioSource>();
  fadeIn();
}

void OptionsWindow::click() {
  if (PlayerSettings::Sound == 1 && SoundPlayer && ButtonSound) {
    SoundPlayer->playOneShot(ButtonSound, PlayerSettings::SoundVolume);
  }
}

void OptionsWindow::SELECT_Music() {
  if (SettingUp) return showSettings();
  click();
  const bool on = Music && Music->isOn();
  PlayerSettings::Music = on ? 1 : 0;
  PlayerSettings::MusicVolume = on ? 1.0f : 0.0f;
}

void OptionsWindow::SELECT_Sound() {
  if (SettingUp) return showSettings();
  const bool on = SoundEffects && SoundEffects->isOn();
  PlayerSettings::Sound = on ? 1 : 0;
  PlayerSettings::SoundVolume = on ? 1.0f : 0.0f;
  // Comes after the settings are written, because click() reads both: switching on is heard at the
  // new volume, and switching off is silent.
  if (on) click();
}

void OptionsWindow::CLICK_Save() {
  if (SettingUp) return;
  click();
  PlayerSettings::SaveSwitches();
  // Must precede showSettings, which locks the controls from this flag; it also stops a second
  // press from starting another fade.
  SettingUp = true;
  showSettings();
  if (Veil) Veil->setEnabled(false);  // the screen answers again as the window fades away
  platform::ValueTweenDef def = fade(gameObject(), "FadeScreenOut", 1.0f, 0.0f);
  def.onComplete = [this] { scene().destroy(gameObject()); };
  stage().tweens().begin(std::move(def));
}

void OptionsWindow::CLICK_MoreGames() {
  if (SettingUp) return;
  click();
  if (auto& opener = services().storeLink) opener->open(StoreLink);
}

}  // namespace velmora
