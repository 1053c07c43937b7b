#pragma once
// The whole game on a headless stage with the preference store the test gives (an SQLite file,
// to start from what a player's file holds). Buttons are pressed the way scripts press them.
#include <memory>
#include <string_view>

#include "app/run/SceneQuery.h"
#include "engine/machine/Slot.h"
#include "engine/credits/SlotCredits.h"
#include "game/controller/GameController.h"
#include "platform/PointerInput.h"
#include "platform/PointerTargets.h"
#include "support/HeadlessGame.h"

namespace velmora::soak {

using velmora::testing::kDt;

inline platform::Services servicesWith(std::shared_ptr<platform::PreferenceStore> prefs) {
  platform::Services s = platform::Services::forTests();
  s.prefs = std::move(prefs);
  return s;
}

class GameApp : public velmora::testing::HeadlessGame {
 public:
  explicit GameApp(std::shared_ptr<platform::PreferenceStore> prefs) : HeadlessGame(servicesWith(std::move(prefs))) {}

  std::string_view scene() { return stage.hasScene() ? std::string_view(stage.scene().name()) : std::string_view(); }
  // Presses the button with that binding as a finger would, at its place: false when there is
  // none, or it does not answer (a window covers it).
  bool tap(std::string_view binding) {
    platform::Button* b = query::button(stage.scene(), binding);
    if (b == nullptr) return false;
    platform::PointerTargets list;
    list.build(stage.scene());
    return platform::tapAtPlaceOf({b, nullptr}, list);
  }
  const platform::TextLabel* label(std::string_view name) { return query::label(stage.scene(), name); }

  GameController* controller() { return stage.scene().findComponent<GameController>(); }
  // Whether the game screen's controls are the player's: spin, bet and help can be pressed.
  bool controlsBack() {
    const GameController* c = controller();
    return c != nullptr && velmora::testing::playerHasControls(*c);
  }
  slots::Slot* slot() { return stage.scene().findComponent<slots::Slot>(); }
  slots::SlotCredits* credits() {
    slots::Slot* s = slot();
    return s != nullptr ? s->refs().credits : nullptr;
  }
};

}  // namespace velmora::soak
