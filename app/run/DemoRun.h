#pragma once
// The headless demo, for machines without a display: plays from the splash through the title
// (pressing Play, and collecting the first-play reward when it is offered) into the game, plays
// a few spins there (picking batters when the bonus game comes), printing one line per scene and
// per spin and a summary of the final state.
#include <ostream>
#include <string>
#include <vector>

#include "app/run/MachineWatch.h"
#include "platform/Event.h"
#include "platform/Stage.h"

namespace velmora {

class DemoRun {
 public:
  // Spins played on the game screen, and how long the demo may take in all.
  static constexpr int kSpins = 5;
  static constexpr double kTimeLimit = 180.0;

  DemoRun(platform::Stage& stage, std::ostream& out);

  // Acts on the scene before a frame; false once the demo is over.
  bool beforeFrame();
  // 0 when the demo reached the game, 1 when it got stuck.
  int exitCode() const { return exitCode_; }

 private:
  bool press(const std::string& binding, const std::string& what);
  void finish(int code);
  void playGame();

  platform::Stage& stage_;
  std::ostream& out_;
  platform::ScopedConnection sceneLoaded_;
  std::vector<platform::ScopedConnection> machineConnections_;
  MachineWatch machines_;
  int spins_ = 0;
  double sceneStart_ = 0.0;
  bool playPressed_ = false;
  double boxSeen_ = -1.0;
  bool done_ = false;
  int exitCode_ = 0;
};

}  // namespace velmora
