#include "game/progress/JackpotMeters.h"

#include <limits>

#include "engine/machine/Slot.h"
#include "engine/credits/SlotCredits.h"
#include "game/controller/MachineLookup.h"
#include "platform/Stage.h"
#include "platform/services/Random.h"

namespace velmora {

void JackpotMeters::start() {
  slot = findMachine(scene(), machineName, "JackpotMeters");
  if (!slot) return;
  const bool persistent = slot->refs().credits && slot->refs().credits->persistant;
  for (std::size_t i = 0; i < scatters.size(); ++i) {
    scatters[i] = persistent ? services().prefs->getInt(kKeys[i], kRestartValues[i]) : kRestartValues[i];
  }
  scatterResets = kRestartValues;
}

void JackpotMeters::update(float /*dt*/) {
  // Without its machine it cannot tell whether the stored jackpots belong to this run, so it
  // leaves them alone.
  if (!slot) return;
  platform::Random& random = platform::engineRandom();
  if (random.range(1, 10000) > 9950) {
    // A meter rests at the top of what the store holds rather than wrapping to a negative one.
    int& meter = scatters[static_cast<std::size_t>(random.range(0, 3))];
    if (meter < std::numeric_limits<int>::max()) ++meter;
  }
  SaveScatters();
}

void JackpotMeters::SaveScatters() {
  platform::PreferenceStore& store = *services().prefs;
  for (std::size_t i = 0; i < scatters.size(); ++i) store.setInt(kKeys[i], scatters[i]);
}

}  // namespace velmora
