/*
 * Builds a set of services that stay within the process. Each call makes new objects, so one
 * test's preferences, clock and recordings do not reach the next through them; app keeps its
 * default value.
 */
#include "platform/services/Services.h"

#include "platform/services/MemoryPreferenceStore.h"
#include "platform/services/RecordingAudio.h"
#include "platform/services/RecordingLinkOpener.h"
#include "platform/services/SimpleBusyIndicator.h"
#include "platform/services/TestAdService.h"
#include "platform/services/VirtualClock.h"

namespace platform {

Services Services::forTests() {
  Services s;
  s.prefs = std::make_shared<MemoryPreferenceStore>();
  s.clock = std::make_shared<VirtualClock>(kVirtualClockStart);
  s.audio = std::make_shared<RecordingAudio>();
  s.ads = std::make_shared<TestAdService>(true);
  s.storeLink = std::make_shared<RecordingLinkOpener>();
  s.busy = std::make_shared<SimpleBusyIndicator>();
  return s;
}

}  // namespace platform
