/*
 * Forwards the configuration's messages to the platform log; both error calls share one sink, so
 * only the text distinguishes them.
 */
#include "engine/machine/SlotConfig.h"

#include "platform/services/Log.h"

namespace slots {

void SlotConfig::log(std::string_view text) const {
  if (debugMode) platform::log::info(text);
}

void SlotConfig::logError(std::string_view text) const { platform::log::error(text); }

void SlotConfig::logConfigError(std::string_view text) const { platform::log::error(text); }

}  // namespace slots
