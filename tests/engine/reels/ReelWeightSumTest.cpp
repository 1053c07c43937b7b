// A reel whose weights add up past an int, on a machine built without the file's validation:
// the sum stops at the largest a draw can cover instead of wrapping round, so the reel still
// draws by weight rather than showing symbol 0 on every cell.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "engine/machinefile/MachineValidation.h"
#include "engine/random/RNGManager.h"
#include "support/SpinRig.h"

namespace slots {
namespace {

TEST(ReelWeightSum, StopsAtTheLargestADrawCoversInsteadOfWrapping) {
  TemplateCatalogue catalogue(TemplateCatalogue::Mode::Placeholders);
  MachineDefinition m = rig::simpleMachine(catalogue, 3, 3);
  m.slot.symbolFrequencies = {INT_MAX / 2, INT_MAX / 2, INT_MAX / 2};
  m.slot.activeRNG = pRNGs::RngMersenneTwister;
  m.slot.symbolInfo.resize(3);
  rig::Rig rig(m);
  SlotReel& reel = rig.reel(1);
  const int half = INT_MAX / 2;
  EXPECT_EQ(reel.cumulativeFrequencyList, (std::vector<int>{half, 2 * half, static_cast<int>(maxReelWeight)}));
  RNGManager::seedShared(7);
  std::vector<int> seen(3, 0);
  for (int n = 0; n < 300; ++n) ++seen.at(static_cast<std::size_t>(reel.getSymbol()));
  // The first two symbols share all but one unit of the weight.
  EXPECT_GT(seen[0], 100);
  EXPECT_GT(seen[1], 100);
}

}  // namespace
}  // namespace slots
