#pragma once
// The real game screen on a headless stage with the test services: the machine from
// assets/machines/tamberlyn.json, and the "Game" scene entered and past its first frame. Grids
// are forced the way scripts force them: the next spin shows the grid.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/machine/Slot.h"
#include "engine/credits/SlotCredits.h"
#include "game/controller/GameController.h"
#include "game/bonus/MiniGame.h"
#include "game/screens/MessageBox.h"
#include "platform/services/NumberFormat.h"
#include "support/HeadlessGame.h"

namespace velmora::testing {

class GameScreen : public HeadlessGame {
 public:
  GameScreen() { enter(); }
  // The screen laid out for an output of that size in pixels (taller than wide: portrait).
  explicit GameScreen(glm::ivec2 output) {
    stage.setOutputSize(output);
    enter();
  }
  // The game on the services given (a store kept from an earlier run).
  explicit GameScreen(platform::Services services) : HeadlessGame(std::move(services)) { enter(); }

  // Loads the game scene now and runs its first frame.
  void enter() {
    open(kGameScene);
    controller = stage.scene().findComponent<GameController>();
    slot = controller ? controller->parts.SlotGame : nullptr;
    credits = controller ? controller->parts.Credits : nullptr;
  }

  // The symbol index of a template of the machine file.
  int symbol(std::string_view name) const { return symbolIndex(*slot, name); }

  void force(const slots::Slot::Result& grid) { slot->forceNextResult(grid); }

  // Every spin from now on shows the grid. An outcome is decided as its spin begins, so the
  // next one is set now and again as each spin begins.
  platform::ScopedConnection forceEverySpin(slots::Slot::Result grid) {
    force(grid);
    return platform::connect(slot->signals().OnSpinBegin, [this, grid](const slots::SpinWin*) { force(grid); });
  }

  // The spins from now on show these grids in turn (the first the next spin's), then the machine's own.
  platform::ScopedConnection forceInTurn(std::vector<slots::Slot::Result> grids) {
    auto left = std::make_shared<std::deque<slots::Slot::Result>>(grids.begin(), grids.end());
    const auto next = [this, left] {
      if (left->empty()) return;
      force(left->front());
      left->pop_front();
    };
    next();
    return platform::connect(slot->signals().OnSpinBegin, [next](const slots::SpinWin*) { next(); });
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

  bool controlsEnabled() const { return playerHasControls(*controller); }
  platform::Button& spinButton() const { return *controller->parts.buttons.ButtonSpin->getComponent<platform::Button>(); }

  // The message boxes open (or closing) under the holder.
  std::vector<MessageBox*> boxes() const {
    std::vector<MessageBox*> out;
    for (std::size_t i = 0; i < controller->parts.windows.Holder->childCount(); ++i) {
      platform::GameObject& child = controller->parts.windows.Holder->child(i);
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

  GameController* controller = nullptr;
  slots::Slot* slot = nullptr;
  slots::SlotCredits* credits = nullptr;
};

}  // namespace velmora::testing
