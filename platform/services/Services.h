#pragma once
// The services behind the platform layer. Each has a real implementation and a test one; a
// Stage holds one set.
#include <memory>

#include "platform/services/AdService.h"
#include "platform/services/AppInfo.h"
#include "platform/services/AudioOutput.h"
#include "platform/services/BusyIndicator.h"
#include "platform/services/Clock.h"
#include "platform/services/PreferenceStore.h"
#include "platform/services/StoreLinkOpener.h"

namespace platform {

struct Services {
  std::shared_ptr<PreferenceStore> prefs;
  std::shared_ptr<Clock> clock;
  std::shared_ptr<AudioOutput> audio;
  std::shared_ptr<AdService> ads;
  std::shared_ptr<StoreLinkOpener> storeLink;
  std::shared_ptr<BusyIndicator> busy;
  AppInfo app;

  // In-memory store, a virtual clock starting at a fixed date, recording audio, a test ad
  // service, a recording link opener and busy indicator.
  static Services forTests();
};

}  // namespace platform
