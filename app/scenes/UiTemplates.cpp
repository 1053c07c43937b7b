/*
 * Wraps both prefabs in shared pointers to const, so copies of the struct share them.
 */
#include "app/scenes/UiTemplates.h"

#include "app/scenes/MessageBoxTemplate.h"
#include "app/scenes/OptionsWindowTemplate.h"

namespace velmora {

UiTemplates UiTemplates::make(const Settings& settings) {
  // Keep the order: both members have the same type, so swapping them would still compile.
  return {std::make_shared<const platform::Prefab>(messageBoxTemplate()),
          std::make_shared<const platform::Prefab>(optionsWindowTemplate(settings))};
}

}  // namespace velmora
