#pragma once
// Plays a previewed machine for a designer: spins on request (the first spin can show a given
// grid, and can be started at a given time), shows the played paylines for a moment when the
// preview opens and the winning payline while the win display shows its win, and keeps the
// readouts and the spin button's look up to date.
#include <optional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Sprite.h"
#include "tools/GridArgument.h"

namespace platform {
class Image;
class TextLabel;
}  // namespace platform

namespace slots {
class Slot;
}

namespace slotsim {

class PreviewDirector : public platform::Component {
 public:
  static constexpr float kLinesShownSeconds = 2.0f;

  void start() override;
  void onEnable() override;
  void onDisable() override;
  void update(float dt) override;

  // Starts a spin (taking the bet), snaps a running one, or ends the shown win and spins again.
  void spin();

  slots::Slot* slot = nullptr;
  std::optional<Grid> firstGrid;  // what the first spin that starts shows
  std::optional<double> spinAt;   // stage seconds at which to spin once by itself

  platform::TextLabel* creditsText = nullptr;
  platform::TextLabel* lastWinText = nullptr;
  platform::TextLabel* linesText = nullptr;
  platform::TextLabel* winText = nullptr;  // the shown win's readout
  platform::Image* spinButton = nullptr;
  platform::SpriteRef spinArt, stopArt, lockedArt;  // ready to spin, can snap, neither

 private:
  void listen();
  void refreshReadouts();
  void showWinningLine(int lineNumber);

  bool opened_ = false;
  std::optional<double> hideLinesAt_;
  std::vector<platform::ScopedConnection> connections_;
};

}  // namespace slotsim
