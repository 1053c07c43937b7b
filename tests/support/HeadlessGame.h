#pragma once
// The whole game on a headless stage: the scenes registered as the game registers them, fresh
// shared settings and the services given (the test ones by default). The fixtures of the game
// screen and of the whole-game soaks build on it.
#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

#include "app/scenes/Scenes.h"
#include "engine/random/RNGManager.h"
#include "engine/machine/Slot.h"
#include "game/controller/GameController.h"
#include "game/settings/PlayerSettings.h"
#include "game/screens/SceneNames.h"
#include "game/settings/Settings.h"
#include "platform/Button.h"
#include "platform/Prefab.h"
#include "platform/Stage.h"
#include "platform/services/Random.h"
#include "platform/services/RandomStreams.h"
#include "platform/services/RecordingAudio.h"
#include "platform/services/TestAdService.h"
#include "platform/services/VirtualClock.h"

namespace velmora::testing {

inline constexpr float kDt = 1.0f / 60.0f;
inline constexpr std::uint32_t kSeed = 20260601u;

// The index of the machine's symbol whose template has this name; a test failure when none has.
inline int symbolIndex(const slots::Slot& slot, std::string_view name) {
  for (std::size_t i = 0; i < slot.definition().symbolPrefabs.size(); ++i) {
    if (slot.definition().symbolPrefabs[i] && slot.definition().symbolPrefabs[i]->name == name) return static_cast<int>(i);
  }
  ADD_FAILURE() << "the machine has no symbol " << name;
  return 0;
}

// Whether the game screen's controls are the player's: spin, bet and help can be pressed.
inline bool playerHasControls(const GameController& c) {
  if (c.parts.buttons.ButtonSpin == nullptr || c.parts.buttons.ButtonHelp == nullptr || c.parts.buttons.Button_RaiseBet == nullptr || c.parts.buttons.Button_LowerBet == nullptr)
    return false;
  return c.parts.buttons.ButtonSpin->getComponent<platform::Button>()->interactable &&
         c.parts.buttons.ButtonHelp->getComponent<platform::Button>()->interactable && c.parts.buttons.Button_RaiseBet->interactable &&
         c.parts.buttons.Button_LowerBet->interactable;
}

class HeadlessGame {
 public:
  // Every random source is seeded the same way each time, so that a failure shows again on the
  // next run rather than once in a while.
  explicit HeadlessGame(platform::Services services = platform::Services::forTests()) : stage(std::move(services)) {
    platform::engineRandom().seed(kSeed);
    platform::seedRandomStreams(kSeed);
    slots::RNGManager::seedShared(kSeed);
    PlayerSettings::Initialize();
    registerScenes(stage, Settings{});
  }

  // Loads the scene now and runs its first frame.
  void open(std::string_view scene) {
    stage.loadSceneNow(scene);
    stage.frame(kDt);
  }
  void runFor(double seconds) { stage.runFor(seconds, kDt); }
  // Steps frames until done() holds; false when it did not within the seconds given.
  template <class F>
  bool runUntil(F done, double seconds = 60.0) {
    for (double t = 0.0; t < seconds; t += kDt) {
      if (done()) return true;
      stage.frame(kDt);
    }
    return done();
  }

  // The test services (with the store the game was given).
  platform::VirtualClock& clock() { return static_cast<platform::VirtualClock&>(*stage.services().clock); }
  platform::RecordingAudio& audio() { return static_cast<platform::RecordingAudio&>(*stage.services().audio); }
  platform::TestAdService& ads() { return static_cast<platform::TestAdService&>(*stage.services().ads); }
  platform::PreferenceStore& prefs() { return *stage.services().prefs; }

  platform::Stage stage;
};

}  // namespace velmora::testing
