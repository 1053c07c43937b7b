#pragma once
// The headless demo, for machines without a display: plays from the splash through the title
// (pressing Play, and collecting the first-play reward when it is offered) into the game,
// printing one line per scene and a summary of the final state.
#include <ostream>
#include <string>

#include "platform/Event.h"
#include "platform/Stage.h"

namespace velmora {

class DemoRun {
 public:
  // How long the demo stays on the game screen, and how long it may take in all.
  static constexpr double kGameSeconds = 2.0;
  static constexpr double kTimeLimit = 60.0;

  DemoRun(platform::Stage& stage, std::ostream& out);

  // Acts on the scene before a frame; false once the demo is over.
  bool beforeFrame();
  // 0 when the demo reached the game, 1 when it got stuck.
  int exitCode() const { return exitCode_; }

 private:
  void press(const char* binding, const char* what);
  void finish(int code);

  platform::Stage& stage_;
  std::ostream& out_;
  platform::ScopedConnection sceneLoaded_;
  double sceneStart_ = 0.0;
  bool playPressed_ = false;
  double boxSeen_ = -1.0;
  bool done_ = false;
  int exitCode_ = 0;
};

}  // namespace velmora
