#pragma once
// The house ad on screen: a full-screen panel above everything with a countdown and a close
// button. It reports once: "finished" when the countdown runs out, "skipped" when closed first,
// "failed" when it goes with its scene before either.
#include <functional>

#include "platform/Component.h"
#include "platform/Scene.h"
#include "platform/TextLabel.h"
#include "platform/services/AdService.h"

namespace velmora {

class HouseAdOverlay : public platform::Component {
 public:
  static constexpr const char* kCloseHandler = "CLICK_CloseAd";

  float Remaining = 0.0f;  // seconds left until the reward
  platform::TextLabel* Countdown = nullptr;
  std::function<void(platform::AdResult)> OnEnd;

  // Builds the overlay as a root of the scene, in its topmost sorting layer.
  static HouseAdOverlay& create(platform::Scene& scene, float seconds,
                                std::function<void(platform::AdResult)> onEnd);

  void CLICK_CloseAd();

  void update(float dt) override;
  void onDestroy() override;

 private:
  void showCountdown();
  void end(platform::AdResult result);
  bool ended_ = false;
};

}  // namespace velmora
