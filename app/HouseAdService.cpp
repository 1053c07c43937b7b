/*
 * Answers ad requests with a queued result, a failure or a real overlay, and holds the outcome in
 * due_ until onFrame hands it over. The owner must therefore keep calling onFrame, or callers
 * never hear back. Only one overlay is up at a time, which showing_ guards.
 */
#include "app/HouseAdService.h"

#include "app/HouseAdOverlay.h"
#include "platform/Stage.h"
#include "platform/services/Log.h"

namespace velmora {

void HouseAdService::initialize(std::string_view gameId, bool testMode) {
  gameId_ = std::string(gameId);
  testMode_ = testMode;
  initialized_ = true;
}

void HouseAdService::deliverLater(platform::AdResult result, Callback callback) {
  due_.emplace_back(result, std::move(callback));
}

void HouseAdService::show(std::string_view placement, Callback onResult) {
  // Comes before the queue is read, so a refused request leaves a queued result for a later show.
  if (!ready_ || showing_) {
    deliverLater(platform::AdResult::Failed, std::move(onResult));
    return;
  }
  if (!queued_.empty()) {
    const platform::AdResult result = queued_.front();
    queued_.pop_front();
    deliverLater(result, std::move(onResult));
    return;
  }
  platform::Stage* stage = platform::Stage::currentOrNull();
  if (!stage || !stage->hasScene()) {
    platform::log::error("House ad: no scene to show placement " + std::string(placement) + " in");
    deliverLater(platform::AdResult::Failed, std::move(onResult));
    return;
  }
  showing_ = true;
  HouseAdOverlay::create(stage->scene(), seconds_,
                         [this, callback = std::move(onResult)](platform::AdResult result) mutable {
                           // Cleared before the result is delivered, so the callback can already
                           // ask for another ad.
                           showing_ = false;
                           deliverLater(result, std::move(callback));
                         });
}

void HouseAdService::onFrame() {
  // A callback may show the next ad; that one is delivered at a later frame.
  auto due = std::exchange(due_, {});
  for (auto& [result, callback] : due) {
    if (callback) callback(result);
  }
}

}  // namespace velmora
