/*
 * Looks for a viewer by tag before making one, so settings.adGameId goes only to a viewer created
 * here; one that is found is returned untouched.
 */
#include "app/scenes/AdViewerObject.h"

#include <string>

namespace velmora {

AdViewer& ensureAdViewer(platform::Scene& scene, const Settings& settings) {
  if (platform::GameObject* found = scene.findWithTag(AdViewer::kTag, true)) {
    if (auto* viewer = found->getComponent<AdViewer>()) return *viewer;
  }
  platform::GameObject& ads = scene.createObject("Ads");
  ads.tag = std::string(AdViewer::kTag);
  auto& viewer = ads.addComponent<AdViewer>();
  viewer.GameId = settings.adGameId;
  return viewer;
}

}  // namespace velmora
