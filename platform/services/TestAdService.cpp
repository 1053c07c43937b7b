/*
 * Keeps choosing a result apart from delivering it: show() fixes the outcome at once, so a later
 * setReady() or queueResult() cannot alter a pending show.
 */
#include "platform/services/TestAdService.h"

namespace platform {

void TestAdService::initialize(std::string_view gameId, bool testMode) {
  ++initializeCount_;
  gameId_ = std::string(gameId);
  testMode_ = testMode;
}

bool TestAdService::isReady(std::string_view /*placement*/) const { return ready_; }

void TestAdService::show(std::string_view placement, std::function<void(AdResult)> onResult) {
  shows_.emplace_back(placement);
  AdResult result = AdResult::Failed;
  if (ready_) {
    if (!queued_.empty()) {
      result = queued_.front();
      queued_.pop_front();
    } else {
      result = defaultResult_;
    }
  }
  pending_.emplace_back(result, std::move(onResult));
}

int TestAdService::deliverPending() {
  // Moved out first because a callback may call show(), which would grow the vector under this
  // loop.
  auto due = std::move(pending_);
  pending_.clear();
  int n = 0;
  for (auto& [result, callback] : due) {
    // An empty callback is skipped but still counted.
    if (callback) callback(result);
    ++n;
  }
  return n;
}

}  // namespace platform
