#pragma once
// The real game screen on a headless stage with the test services: the scenes registered as the
// game registers them, the machine from assets/machines/tamberlyn.json, fresh shared settings,
// and the "Game" scene entered and past its first frame. Grids are forced the way scripts force
// them: the next spin shows the grid.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "app/GlobalVars.h"
#include "app/MessageBox.h"
#include "app/Settings.h"
#include "app/scenes/SceneNames.h"
#include "app/scenes/Scenes.h"
#include "engine/Slot.h"
#include "engine/SlotCredits.h"
#include "game/GameController.h"
#include "game/bonus/MiniGame.h"
#include "platform/Prefab.h"
#include "platform/Stage.h"
#include "platform/services/NumberFormat.h"
#include "platform/services/RecordingAudio.h"
#include "platform/services/TestAdService.h"
#include "platform/services/VirtualClock.h"

namespace velmora::testing {

inline constexpr float kDt = 1.0f / 60.0f;

class GameScreen {
 public:
  GameScreen() : stage(platform::Services::forTests()) {
    GlobalVars::Initialize();
    registerScenes(stage, Settings{});
    enter();
  }

  // Loads the game scene now and runs its first frame.
  void enter() {
    stage.loadSceneNow(kGameScene);
    stage.frame(kDt);
    controller = stage.scene().findComponent<GameController>();
    slot = controller ? controller->SlotGame : nullptr;
    credits = controller ? controller->Credits : nullptr;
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

  // The symbol index of a template of the machine file.
  int symbol(std::string_view name) const {
    for (std::size_t i = 0; i < slot->symbolPrefabs.size(); ++i) {
      if (slot->symbolPrefabs[i] && slot->symbolPrefabs[i]->name == name) return static_cast<int>(i);
    }
    ADD_FAILURE() << "the machine has no symbol " << name;
    return 0;
  }

  void force(const slots::Slot::Result& grid) {
    slot->suppliedResult = grid;
    slot->useSuppliedResult = true;
  }

  // Every spin from now on shows the grid (the result is set as each spin begins).
  platform::ScopedConnection forceEverySpin(slots::Slot::Result grid) {
    return platform::connect(slots::Slot::OnSpinBegin, [this, grid](const slots::SlotWinDataRef&) { force(grid); });
  }

  // Reels 0 and 1 never match, and no scatter shows: no win on any line.
  slots::Slot::Result noWin() const {
    const int a = symbol("ball"), b = symbol("bat");
    return {{a, a, a}, {b, b, b}, {a, a, a}, {b, b, b}, {a, a, a}};
  }
  // The no-win grid with `count` copies of the scatter s, one per reel from the left.
  slots::Slot::Result scatters(std::string_view s, int count) const {
    slots::Slot::Result grid = noWin();
    for (int r = 0; r < count; ++r) grid[static_cast<std::size_t>(r)][static_cast<std::size_t>(r % 3)] = symbol(s);
    return grid;
  }

  bool controlsEnabled() const {
    return spinButton().interactable && controller->Button_RaiseBet->interactable &&
           controller->Button_LowerBet->interactable &&
           controller->ButtonHelp->getComponent<platform::Button>()->interactable;
  }
  platform::Button& spinButton() const { return *controller->ButtonSpin->getComponent<platform::Button>(); }

  // The message boxes open (or closing) under the holder.
  std::vector<MessageBox*> boxes() const {
    std::vector<MessageBox*> out;
    for (std::size_t i = 0; i < controller->Holder->childCount(); ++i) {
      platform::GameObject& child = controller->Holder->child(i);
      if (auto* box = child.getComponent<MessageBox>(); box && !child.pendingDestroy()) out.push_back(box);
    }
    return out;
  }
  MessageBox* openBox(std::string_view title) const {
    for (MessageBox* box : boxes()) {
      if (!box->answered() && box->Title && box->Title->text == title) return box;
    }
    return nullptr;
  }

  platform::VirtualClock& clock() { return static_cast<platform::VirtualClock&>(*stage.services().clock); }
  platform::RecordingAudio& audio() { return static_cast<platform::RecordingAudio&>(*stage.services().audio); }
  platform::TestAdService& ads() { return static_cast<platform::TestAdService&>(*stage.services().ads); }

  platform::Stage stage;
  GameController* controller = nullptr;
  slots::Slot* slot = nullptr;
  slots::SlotCredits* credits = nullptr;
};

}  // namespace velmora::testing
