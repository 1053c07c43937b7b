#pragma once
// The rewarded-video ad service.
#include <functional>
#include <string>
#include <string_view>

namespace platform {

enum class AdResult { Failed = 0, Skipped = 1, Finished = 2 };

class AdService {
 public:
  virtual ~AdService() = default;
  virtual bool isInitialized() const = 0;
  virtual void initialize(std::string_view gameId, bool testMode) = 0;
  // Readiness of a placement; an empty name asks for the default placement.
  virtual bool isReady(std::string_view placement = {}) const = 0;
  // Shows the placement; the callback runs once, on the main thread, with the result.
  virtual void show(std::string_view placement, std::function<void(AdResult)> onResult) = 0;
  // Called by the stage after every frame, on the main thread: a service delivers the results
  // of finished shows here, so callbacks never run inside show() itself.
  virtual void onFrame() {}
};

}  // namespace platform
