#pragma once
// The rewarded-video service of this build: instead of a network's video it plays a short
// full-screen house ad for Velmora's own features, an overlay in the current scene with a
// countdown and a close button. Watching the countdown to its end reports "finished", closing
// early "skipped"; an overlay that goes with its scene before either reports "failed".
//
// Scripts drive it like the test service: setReady is "ads ready|unready", queueResult is
// "ads next finished|skipped|failed" (the next show reports that result without an overlay).
// Results are delivered at onFrame, never inside show().
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/services/AdService.h"

namespace velmora {

class HouseAdService final : public platform::AdService {
 public:
  static constexpr float kDefaultSeconds = 5.0f;

  explicit HouseAdService(bool ready, float seconds = kDefaultSeconds)
      : ready_(ready), seconds_(seconds) {}

  bool isInitialized() const override { return initialized_; }
  void initialize(std::string_view gameId, bool testMode) override;
  bool isReady(std::string_view /*placement*/ = {}) const override { return ready_; }
  void show(std::string_view placement, std::function<void(platform::AdResult)> onResult) override;
  void onFrame() override;

  void setReady(bool ready) { ready_ = ready; }
  void queueResult(platform::AdResult result) { queued_.push_back(result); }

  const std::string& gameId() const { return gameId_; }
  bool testMode() const { return testMode_; }
  // Whether an overlay is on screen now.
  bool showing() const { return showing_; }

 private:
  using Callback = std::function<void(platform::AdResult)>;
  void deliverLater(platform::AdResult result, Callback callback);

  bool ready_;
  float seconds_;
  bool initialized_ = false;
  bool testMode_ = false;
  bool showing_ = false;
  std::string gameId_;
  std::deque<platform::AdResult> queued_;
  std::vector<std::pair<platform::AdResult, Callback>> due_;
};

}  // namespace velmora
