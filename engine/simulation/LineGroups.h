#pragma once
// The line search four lines at a time, where the processor has AVX2 and the machine suits it
// (SimulationTables::linesInFourRows, rising pay tables): a reel's four rows that lines read are
// loaded as one vector of masks and shuffled into the four lines' cells, so that a group of
// lines costs what one line costs alone. Lines are weighed in line order, as line by line.
#include <cstdint>
#include <vector>

#include "engine/simulation/SimulationTables.h"
#include "engine/simulation/SimulationTally.h"

namespace slots {

class LineGroups {
 public:
  // Whether this machine and processor can take it.
  static bool usable(const SimulationTables& t);
  explicit LineGroups(const SimulationTables& t);

  // The line wins of one spin added to pay; cells: the cells' line-set masks, with three
  // readable words past the blank cell.
  void payReference(const std::uint64_t* cells, SimulationTally& tally, std::int64_t& pay);
  void payGame(const std::uint64_t* cells, SimulationTally& tally, std::int64_t& pay);

 private:
  template <bool Game, int Length>
  void payLines(const std::uint64_t* cells, SimulationTally& tally, std::int64_t& pay);

  const SimulationTables& t_;
  // Per group and reel, the eight 32-bit indices that shuffle a reel's four 64-bit rows into
  // the group's four lanes.
  std::vector<std::uint32_t> shuffles_;
  std::vector<std::uint64_t> paying_;  // per line of the groups: its paying sets in the spin under way
  std::vector<std::uint64_t> payingLines_;  // the lines with any, a bit each, 64 lines a word
};

}  // namespace slots
