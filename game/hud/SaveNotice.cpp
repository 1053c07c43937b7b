/*
 * Polls the store's save status on each update and turns it into a line of text, with failing_ and
 * recoveredLeft_ deciding whether the failure line, the timed recovery line or nothing shows.
 */
#include "game/hud/SaveNotice.h"

#include "platform/GameObject.h"
#include "platform/services/PreferenceStore.h"
#include "platform/services/Services.h"

namespace velmora {

std::string SaveNotice::failingText(const std::string& problem, bool retrying) {
  if (!retrying) return "Your progress is not being saved: " + problem + ".";
  return "Your progress is not being saved (" + problem + "). Trying again...";
}

void SaveNotice::start() {
  if (Text) Text->gameObject().setActive(false);
  update(0.0f);
}

void SaveNotice::show(std::string text) {
  if (!Text) return;
  Text->text = std::move(text);
  Text->gameObject().setActive(true);
}

void SaveNotice::update(float dt) {
  const platform::PreferenceStore::SaveStatus status = services().prefs->saveStatus();
  if (!status.ok) {
    const std::string text = failingText(status.problem, status.retrying);
    // Rewrites the label on the first failing update, or when the problem or retry state changes
    // the wording.
    if (!failing_ || (Text && Text->text != text)) show(text);
    failing_ = true;
    return;
  }
  if (failing_) {
    failing_ = false;
    recoveredLeft_ = kRecoveredSeconds;
    show(kRecoveredText);
    return;
  }
  // The countdown stops at or below zero, so the label is hidden once per recovery.
  if (recoveredLeft_ > 0.0f && (recoveredLeft_ -= dt) <= 0.0f && Text) Text->gameObject().setActive(false);
}

}  // namespace velmora
