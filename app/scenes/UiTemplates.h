#pragma once
// The window templates the screens share: one message box and one options window for the run,
// so every screen opens the same template.
#include <memory>

#include "game/settings/Settings.h"
#include "platform/Prefab.h"

namespace velmora {

struct UiTemplates {
  std::shared_ptr<const platform::Prefab> messageBox;
  std::shared_ptr<const platform::Prefab> optionsWindow;

  static UiTemplates make(const Settings& settings);
};

}  // namespace velmora
