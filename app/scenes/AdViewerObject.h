#pragma once
#include "game/ads/AdViewer.h"
#include "game/settings/Settings.h"
#include "platform/Scene.h"

namespace velmora {

// The viewer of the scene: the one that came along from an earlier scene (it survives scene
// loads), or else a new root object tagged "Ads" carrying one. Every scene that shows ads calls
// it, so whichever scene a run starts in has exactly one viewer.
AdViewer& ensureAdViewer(platform::Scene& scene, const Settings& settings);

}  // namespace velmora
