#pragma once
// The game's one front to the rewarded-video service: initialises it, answers whether an ad can
// be shown and shows the rewarded placement, reporting whether it was watched to the end. Lives
// on an object tagged "Ads" that survives scene loads.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Component.h"
#include "platform/TextLabel.h"
#include "platform/services/AdService.h"

namespace velmora {

class AdViewer : public platform::Component {
 public:
  static constexpr std::string_view kTag = "Ads";
  static constexpr std::string_view kPlacement = "Android_Rewarded";

  platform::TextLabel* DebugWindow = nullptr;  // optional: every debug line is appended
  std::function<void(bool)> AdCompleteCallback;
  // The game's identifier at the ad service (a build setting).
  std::string GameId;

  bool GetAdAvailable() const;
  // Shows the rewarded placement; the callback later runs once, with true when the video was
  // watched to the end.
  void ViewAd(std::function<void(bool)> adCompleteCallback);
  void ShowDebug(std::string_view d);

  void onEnable() override;
  void onDestroy() override;

 private:
  void HandleShowResult(platform::AdResult result);
  platform::AdService* service() const;
  // Lets a result that arrives after the viewer is gone find nobody instead of a dead object.
  std::shared_ptr<AdViewer*> self_ = std::make_shared<AdViewer*>(this);
};

}  // namespace velmora
