#pragma once
// The whole game on a headless stage: the scenes registered as the game registers them, the
// test services at the edges, and the preference store the test gives (an SQLite file, to
// start from what a player's file holds). Buttons are pressed the way scripts press them.
#include <memory>
#include <string_view>

#include "app/GlobalVars.h"
#include "app/SceneQuery.h"
#include "app/Settings.h"
#include "app/scenes/SceneNames.h"
#include "app/scenes/Scenes.h"
#include "engine/Slot.h"
#include "engine/SlotCredits.h"
#include "game/GameController.h"
#include "platform/Stage.h"
#include "platform/services/TestAdService.h"
#include "platform/services/VirtualClock.h"

namespace velmora::soak {

inline constexpr float kDt = 1.0f / 60.0f;

inline platform::Services servicesWith(std::shared_ptr<platform::PreferenceStore> prefs) {
  platform::Services s = platform::Services::forTests();
  s.prefs = std::move(prefs);
  return s;
}

class GameApp {
 public:
  explicit GameApp(std::shared_ptr<platform::PreferenceStore> prefs) : stage(servicesWith(std::move(prefs))) {
    GlobalVars::Initialize();
    registerScenes(stage, Settings{});
  }

  // Loads the scene now and runs its first frame.
  void open(std::string_view scene) {
    stage.loadSceneNow(scene);
    stage.frame(kDt);
  }
  void runFor(double seconds) { stage.runFor(seconds, kDt); }
  template <class F>
  bool runUntil(F done, double seconds = 60.0) {
    for (double t = 0.0; t < seconds; t += kDt) {
      if (done()) return true;
      stage.frame(kDt);
    }
    return done();
  }

  std::string_view scene() { return stage.hasScene() ? std::string_view(stage.scene().name()) : std::string_view(); }
  // Presses the active, interactable button with that binding; false when there is none.
  bool tap(std::string_view binding) {
    platform::Button* b = query::button(stage.scene(), binding);
    return b != nullptr && b->click();
  }
  const platform::TextLabel* label(std::string_view name) { return query::label(stage.scene(), name); }

  GameController* controller() { return stage.scene().findComponent<GameController>(); }
  // Whether the game screen's controls are the player's: spin, bet and help can be pressed.
  bool controlsBack() {
    const GameController* c = controller();
    if (c == nullptr || c->ButtonSpin == nullptr || c->ButtonHelp == nullptr) return false;
    const auto* spin = c->ButtonSpin->getComponent<platform::Button>();
    const auto* help = c->ButtonHelp->getComponent<platform::Button>();
    return spin->interactable && help->interactable && c->Button_RaiseBet->interactable &&
           c->Button_LowerBet->interactable;
  }
  slots::Slot* slot() { return stage.scene().findComponent<slots::Slot>(); }
  slots::SlotCredits* credits() {
    slots::Slot* s = slot();
    return s != nullptr ? s->refs.credits : nullptr;
  }

  platform::VirtualClock& clock() { return static_cast<platform::VirtualClock&>(*stage.services().clock); }
  platform::TestAdService& ads() { return static_cast<platform::TestAdService&>(*stage.services().ads); }
  platform::PreferenceStore& prefs() { return *stage.services().prefs; }

  platform::Stage stage;
};

}  // namespace velmora::soak
