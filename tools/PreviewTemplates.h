#pragma once
// The templates a preview resolves a machine file's names against: every picture in
// art/symbols/ under its file name ("ball" draws art/symbols/ball.svg) as a one-unit symbol, and
// "winbox" and "linebox" from art/machine/. The catalogue must be in placeholder mode, so that
// any other name still gets the engine's plain placeholder.
#include <filesystem>

#include "engine/machinefile/TemplateCatalogue.h"

namespace slotsim {

void addPreviewTemplates(slots::TemplateCatalogue& catalogue, const std::filesystem::path& assetsDir);

}  // namespace slotsim
