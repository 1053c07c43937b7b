/*
 * Passes a request for a rewarded video to the ad service and turns the result into one yes or no
 * for the caller. ViewAd stores the callback, the service answers through HandleShowResult, and
 * only a finished video gives true.
 */
#include "game/ads/AdViewer.h"

#include <utility>

#include "platform/Scene.h"
#include "platform/Stage.h"
#include "platform/services/Log.h"

namespace velmora {

platform::AdService* AdViewer::service() const { return services().ads.get(); }

void AdViewer::onEnable() {
  scene().dontDestroyOnLoad(gameObject());
  ShowDebug("Starting ad System");
  // The viewer can be enabled more than once, so a service that is already initialised is left as
  // it is.
  if (platform::AdService* ads = service(); ads && !ads->isInitialized()) {
    ads->initialize(GameId, false);
  }
  ShowDebug("Ad System Started");
}

void AdViewer::onDestroy() { *self_ = nullptr; }

bool AdViewer::GetAdAvailable() const {
  const platform::AdService* ads = service();
  return ads && ads->isReady();
}

void AdViewer::ViewAd(std::function<void(bool)> adCompleteCallback) {
  // Stored before the service is asked, because without a service the callback runs with false
  // before ViewAd returns.
  AdCompleteCallback = std::move(adCompleteCallback);
  ShowDebug("Showing rewarded video");
  platform::AdService* ads = service();
  if (!ads) {
    HandleShowResult(platform::AdResult::Failed);
    return;
  }
  std::weak_ptr<AdViewer*> viewer = self_;
  ads->show(kPlacement, [viewer](platform::AdResult result) {
    if (auto v = viewer.lock(); v && *v) (*v)->HandleShowResult(result);
  });
}

void AdViewer::HandleShowResult(platform::AdResult result) {
  if (result == platform::AdResult::Failed) ShowDebug("Video failed to show.");
  if (result == platform::AdResult::Skipped) ShowDebug("Video was skipped.");
  // One call per video: a service that reported twice must not pay a reward twice.
  if (auto callback = std::exchange(AdCompleteCallback, nullptr)) callback(result == platform::AdResult::Finished);
}

void AdViewer::ShowDebug(std::string_view d) {
  if (DebugWindow) {
    DebugWindow->text += d;
    DebugWindow->text += '\n';
  }
  platform::log::info(d);
}

}  // namespace velmora
