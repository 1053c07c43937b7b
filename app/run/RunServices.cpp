/*
 * Assembles the services of a run without a display, finds which services a script can steer, and
 * seeds the random generators. The steering works on the concrete types behind the service
 * pointers, so it adapts to the set it is given.
 */
#include "app/run/RunServices.h"

#include <string>

#include "app/HouseAdService.h"
#include "engine/random/RNGManager.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"
#include "platform/services/RandomStreams.h"
#include "platform/services/RecordingAudio.h"
#include "platform/services/RecordingLinkOpener.h"
#include "platform/services/SimpleBusyIndicator.h"
#include "platform/services/TestAdService.h"
#include "platform/services/VirtualClock.h"

namespace velmora {

platform::Services headlessServices(bool adsReady) {
  platform::Services s;
  s.clock = std::make_shared<platform::VirtualClock>(platform::kVirtualClockStart);
  s.audio = std::make_shared<platform::RecordingAudio>();
  s.ads = std::make_shared<platform::TestAdService>(adsReady);
  s.storeLink = std::make_shared<platform::RecordingLinkOpener>();
  s.busy = std::make_shared<platform::SimpleBusyIndicator>();
  return s;
}

// The controls keep plain pointers into the services, so the services must live as long as the
// controls are used. With an ad service of neither kind the two ad controls stay as constructed,
// and with another kind of clock the clock pointer is null.
ScriptRunner::Controls scriptControls(platform::Services& s, const platform::KeyBindings& keys) {
  ScriptRunner::Controls c;
  c.keys = &keys;
  if (auto* test = dynamic_cast<platform::TestAdService*>(s.ads.get())) {
    c.setAdsReady = [test](bool on) { test->setReady(on); };
    c.queueAdResult = [test](platform::AdResult r) { test->queueResult(r); };
  } else if (auto* house = dynamic_cast<HouseAdService*>(s.ads.get())) {
    c.setAdsReady = [house](bool on) { house->setReady(on); };
    c.queueAdResult = [house](platform::AdResult r) { house->queueResult(r); };
  }
  c.clock = dynamic_cast<platform::VirtualClock*>(s.clock.get());
  return c;
}

// All three sources need the seed: one left out would make two runs with the same seed differ.
void seedRandomGenerators(std::uint32_t seed) {
  platform::engineRandom().seed(seed);
  platform::seedRandomStreams(seed);
  slots::RNGManager::seedShared(seed);
}

void seedRun(std::optional<std::uint32_t> seed, bool savesIntoPlayersSave) {
  // Without a seed the generators are left as they are, and nothing is logged.
  if (!seed) return;
  if (!savesIntoPlayersSave) {
    seedRandomGenerators(*seed);
    return;
  }
  platform::log::info("The seed " + std::to_string(*seed) +
                      " is not used: play that is saved into the player's own save always draws from the system's "
                      "random source (a seed applies to scripted, headless, autoplay and demo runs on a store of "
                      "their own or another file)");
}

}  // namespace velmora
