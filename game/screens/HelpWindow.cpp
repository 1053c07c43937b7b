#include "game/screens/HelpWindow.h"

#include "platform/GameObject.h"

namespace velmora {

void HelpWindow::onEnable() { Audio = gameObject().getComponent<platform::AudioSource>(); }

void HelpWindow::start() { showPage(true); }

void HelpWindow::showPage(bool first) {
  if (Page1) Page1->setActive(first);
  if (Page2) Page2->setActive(!first);
}

void HelpWindow::click() {
  if (Audio && SOUND_Click) Audio->playOneShot(SOUND_Click, 1.0f);
}

void HelpWindow::CLICK_Page1() {
  click();
  showPage(true);
}

void HelpWindow::CLICK_Page2() {
  click();
  showPage(false);
}

void HelpWindow::CLICK_Close() {
  click();
  gameObject().setActive(false);
}

}  // namespace velmora
