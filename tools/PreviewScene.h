#pragma once
// The preview screen of a machine: the stadium backdrop, a framed opening for every reel, the
// machine itself with its paylines and win boxes, a bar at the top with the machine's name, the
// shown win and the lines played, and a bar at the bottom with the credits, the last win and the
// spin button (handler "CLICK_Spin"). The camera is fitted to the machine (PreviewLayout).
#include <optional>
#include <string>

#include "engine/machinefile/MachineFile.h"
#include "platform/Scene.h"
#include "tools/GridArgument.h"

namespace slotsim {

class PreviewDirector;

struct PreviewSettings {
  std::optional<Grid> firstGrid;  // the first spin's visible symbols
  std::optional<double> spinAt;   // seconds after the preview opens at which it spins once
};

struct PreviewBuild {
  PreviewDirector* director = nullptr;  // nullptr when the machine cannot be shown
  std::string problem;                  // then why
};

// Builds the preview into an empty scene. The catalogue the definition's templates come from
// must outlive the scene.
PreviewBuild buildPreviewScene(platform::Scene& scene, const slots::MachineDefinition& machine,
                               const PreviewSettings& settings);

}  // namespace slotsim
