#pragma once
// The test rewarded-video service. Readiness is whatever was set (ready by default), independent
// of initialisation. show() records the placement and takes the next queued result (the default
// result, Finished unless changed, when none is queued); a show while not ready fails instead and
// leaves the queue alone. Results are never delivered inside show(): like a real service, the
// callback runs later on the main thread, at the next onFrame() (the stage calls it after every
// frame) or deliverPending().
//
// Scripts: "ads ready|unready" is setReady(true|false); "ads next finished|skipped|failed" is
// queueResult(...).
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/services/AdService.h"

namespace platform {

class TestAdService final : public AdService {
 public:
  explicit TestAdService(bool ready = true) : ready_(ready) {}

  bool isInitialized() const override { return initializeCount_ > 0; }
  void initialize(std::string_view gameId, bool testMode) override;
  bool isReady(std::string_view placement = {}) const override;
  void show(std::string_view placement, std::function<void(AdResult)> onResult) override;
  void onFrame() override { deliverPending(); }

  void setReady(bool ready) { ready_ = ready; }
  void queueResult(AdResult result) { queued_.push_back(result); }
  void setDefaultResult(AdResult result) { defaultResult_ = result; }
  // Runs the callbacks of every show so far, in order; returns how many ran. A callback that
  // shows again is delivered at the next call.
  int deliverPending();

  int initializeCount() const { return initializeCount_; }
  const std::string& gameId() const { return gameId_; }
  bool testMode() const { return testMode_; }
  // The placement of every show, in order.
  const std::vector<std::string>& shows() const { return shows_; }
  std::size_t pendingCount() const { return pending_.size(); }
  std::size_t queuedCount() const { return queued_.size(); }

 private:
  bool ready_;
  int initializeCount_ = 0;
  std::string gameId_;
  bool testMode_ = false;
  AdResult defaultResult_ = AdResult::Finished;
  std::deque<AdResult> queued_;
  std::vector<std::string> shows_;
  std::vector<std::pair<AdResult, std::function<void(AdResult)>>> pending_;
};

}  // namespace platform
